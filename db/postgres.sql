-- Run on PostgreSQL after schema.sql and demo.sql (see host/schema_variant.h
-- for the forms of schema.sql that differ there): rows inserted with their
-- ids leave an identity's sequence behind, so every sequence goes on after
-- the highest id its table holds.
DO $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT table_name, column_name FROM information_schema.columns
           WHERE table_schema = current_schema() AND is_identity = 'YES' LOOP
    EXECUTE format('SELECT setval(pg_get_serial_sequence(%L, %L), coalesce(max(%I), 0) + 1, false) FROM %I',
                   c.table_name, c.column_name, c.column_name, c.table_name);
  END LOOP;
END
$$;
