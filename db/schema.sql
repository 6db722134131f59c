-- The application database of the embedded default (SQLite).
--
-- Storage conventions, relied on by the runtime and the views:
-- * Decimals are NUMERIC columns; every view rounds its sums to the places of
--   the summed column, so that sums of stored decimals compare exactly with a
--   stored decimal (0.7 + 0.1 received completes an order line of 0.8).
-- * Datetimes are text in one canonical form, 'YYYY-MM-DD HH:MM:SS', with
--   '.ffffff' only when the fraction is not zero, so that text order is time
--   order. The CHECKs refuse any other form instead of storing a value that
--   would sort wrongly.
-- * Identity keys come from the database (AUTOINCREMENT never reuses an id and
--   never gives 0, which direct-receipt lines use as "no order line").
-- * Bill numbers `lsh` are 10-digit texts; a bill is the set of lines sharing
--   one number, so the number is indexed but not unique.

-- The schema version the program checks a database file against.
-- SQLite only:
PRAGMA user_version = 1;
-- End of SQLite only.

-- Receipt lines of purchase and direct receipts: one numbering sequence.
CREATE TABLE cl_rk (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  lsh         VARCHAR(10),
  rkrq        DATETIME CHECK (rkrq IS NULL OR (datetime(substr(rkrq, 1, 19), '+0 days') = substr(rkrq, 1, 19)
                AND (length(rkrq) = 19 OR (substr(rkrq, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(rkrq, 20) <> '.000000')))),
  gys         VARCHAR(10),
  djr         VARCHAR(10),
  zt          VARCHAR(10) DEFAULT '0',
  sh          NUMERIC(18, 0) DEFAULT 0,
  shr         VARCHAR(10),
  shsj        DATETIME CHECK (shsj IS NULL OR (datetime(substr(shsj, 1, 19), '+0 days') = substr(shsj, 1, 19)
                AND (length(shsj) = 19 OR (substr(shsj, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(shsj, 20) <> '.000000')))),
  wfcode      VARCHAR(10),
  ck          VARCHAR(10) DEFAULT '',
  clbh        VARCHAR(10),
  qty         NUMERIC(18, 3),
  pf          NUMERIC(18, 2),
  dj          NUMERIC(18, 4),
  je          NUMERIC(18, 2),
  bz          VARCHAR(100),
  clgg        VARCHAR(100),
  clys        VARCHAR(100),
  sbillno     VARCHAR(20),
  -- 0 for a direct-receipt line: keeps "id not In (SELECT sbillno_id ...)" free of nulls.
  sbillno_id  NUMERIC(18, 0) DEFAULT 0,
  jgcs        VARCHAR(100)
);
CREATE INDEX cl_rk_lsh ON cl_rk (lsh);
-- The search by bill number matches it with LIKE, which ignores case: only
-- an index that ignores case can serve a typed prefix.
-- SQLite only:
CREATE INDEX cl_rk_lsh_like ON cl_rk (lsh COLLATE NOCASE);
-- End of SQLite only.
CREATE INDEX cl_rk_rkrq ON cl_rk (rkrq);
CREATE INDEX cl_rk_sbillno_id ON cl_rk (sbillno_id);
CREATE INDEX cl_rk_gys ON cl_rk (gys);
CREATE INDEX cl_rk_clbh ON cl_rk (clbh, qty);

-- Purchase-order lines; an order is the set of lines sharing `lsh`.
CREATE TABLE cgd (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  lsh         VARCHAR(20),
  clbh        VARCHAR(254),
  sl          NUMERIC(18, 3),
  zs          NUMERIC(18, 2),
  dj          NUMERIC(18, 4),
  clgg        VARCHAR(100),
  clys        VARCHAR(100),
  khbh        VARCHAR(10),
  shenghe_r   VARCHAR(10) DEFAULT '',
  shenghe_rq  DATETIME CHECK (shenghe_rq IS NULL OR (datetime(substr(shenghe_rq, 1, 19), '+0 days') = substr(shenghe_rq, 1, 19)
                AND (length(shenghe_rq) = 19 OR (substr(shenghe_rq, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(shenghe_rq, 20) <> '.000000')))),
  cgrq        DATETIME CHECK (cgrq IS NULL OR (datetime(substr(cgrq, 1, 19), '+0 days') = substr(cgrq, 1, 19)
                AND (length(cgrq) = 19 OR (substr(cgrq, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(cgrq, 20) <> '.000000')))),
  zdrq        DATETIME CHECK (zdrq IS NULL OR (datetime(substr(zdrq, 1, 19), '+0 days') = substr(zdrq, 1, 19)
                AND (length(zdrq) = 19 OR (substr(zdrq, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(zdrq, 20) <> '.000000')))),
  jhr         VARCHAR(10),
  beizhu      VARCHAR(254),
  ddzt        VARCHAR(10) DEFAULT '新订单',
  zt          INTEGER DEFAULT 0
);
-- The order-state statements find an order's lines by its number and test
-- their state, and find the orders with an open or a complete line, from
-- these two indexes alone. The upkeep's statements set `zt` and `ddzt` on
-- nearly every line, but SQLite writes only the lines whose value changes
-- (the dialect leaves the others alone), so the entries of all others stay put.
CREATE INDEX cgd_lsh ON cgd (lsh, ddzt);
CREATE INDEX cgd_zt ON cgd (zt, lsh);
-- The upkeep reads each line's state and quantity in key order from the
-- first index alone, and finds the lines of the orders that are not complete
-- by their state in the second.
-- SQLite only:
CREATE INDEX cgd_state ON cgd (id, zt, sl);
-- End of SQLite only.
-- PostgreSQL: CREATE UNIQUE INDEX cgd_state ON cgd (id) INCLUDE (zt, sl);
CREATE INDEX cgd_ddzt ON cgd (ddzt, lsh);
-- The order-line picker matches the supplier with LIKE, which ignores case:
-- only an index that ignores case can narrow it. On the server that LIKE is
-- ILIKE, which a btree narrows by no prefix that starts with a letter; the
-- trigram index serves it whatever the pattern.
-- SQLite only:
CREATE INDEX cgd_khbh ON cgd (khbh COLLATE NOCASE);
-- End of SQLite only.
-- PostgreSQL: CREATE EXTENSION IF NOT EXISTS pg_trgm;
-- PostgreSQL: CREATE INDEX cgd_khbh ON cgd USING gin (khbh gin_trgm_ops);

-- Settlement records; only category `lb` '0' belongs to a bill `lsh`.
CREATE TABLE yfk_gys (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  lb          VARCHAR(10),
  lsh         VARCHAR(20),
  gys         VARCHAR(10),
  je          NUMERIC(18, 2),
  rq          DATETIME CHECK (rq IS NULL OR (datetime(substr(rq, 1, 19), '+0 days') = substr(rq, 1, 19)
                AND (length(rq) = 19 OR (substr(rq, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(rq, 20) <> '.000000')))),
  bz          VARCHAR(100)
);
CREATE INDEX yfk_gys_lb_lsh ON yfk_gys (lb, lsh);

-- Suppliers and partner firms. A code is valid only when exactly one row holds
-- it, so `suppliercode` is deliberately not unique.
CREATE TABLE supplier (
  id            INTEGER PRIMARY KEY AUTOINCREMENT,
  suppliercode  VARCHAR(10),
  suppname      VARCHAR(40),
  jc            VARCHAR(20),
  suppname_py   VARCHAR(40),
  lxr           VARCHAR(20),
  dh            VARCHAR(30),
  dz            VARCHAR(100)
);
CREATE INDEX supplier_suppliercode ON supplier (suppliercode);

-- Materials.
CREATE TABLE dzyj (
  bh          VARCHAR(10) NOT NULL PRIMARY KEY,
  name        VARCHAR(30),
  dw          VARCHAR(20),
  pp          VARCHAR(100),
  ys          VARCHAR(100),
  name_py     VARCHAR(30),
  lb          VARCHAR(20)
);

-- Employees (the table's name is spelled so); `quyu` is the region.
CREATE TABLE empoyee (
  empcode     VARCHAR(10) NOT NULL PRIMARY KEY,
  empname     VARCHAR(20),
  quyu        VARCHAR(20),
  bm          VARCHAR(20)
);

-- Operation log; the module writes actname, logid, begtime and nr only.
CREATE TABLE OptLog (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  actname     VARCHAR(20),
  logid       VARCHAR(10),
  begtime     DATETIME CHECK (begtime IS NULL OR (datetime(substr(begtime, 1, 19), '+0 days') = substr(begtime, 1, 19)
                AND (length(begtime) = 19 OR (substr(begtime, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(begtime, 20) <> '.000000')))),
  nr          VARCHAR(254)
);

-- Issue lines; numbered within this table.
CREATE TABLE cl_ck (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  lsh         VARCHAR(10),
  rkrq        DATETIME CHECK (rkrq IS NULL OR (datetime(substr(rkrq, 1, 19), '+0 days') = substr(rkrq, 1, 19)
                AND (length(rkrq) = 19 OR (substr(rkrq, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(rkrq, 20) <> '.000000')))),
  zt          VARCHAR(10) DEFAULT '0',
  wfcode      VARCHAR(10),
  gys         VARCHAR(10),
  djr         VARCHAR(10),
  ck          VARCHAR(10) DEFAULT '',
  sh          NUMERIC(18, 0) DEFAULT 0,
  shr         VARCHAR(10),
  shsj        DATETIME CHECK (shsj IS NULL OR (datetime(substr(shsj, 1, 19), '+0 days') = substr(shsj, 1, 19)
                AND (length(shsj) = 19 OR (substr(shsj, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(shsj, 20) <> '.000000')))),
  clbh        VARCHAR(10),
  qty         NUMERIC(18, 3),
  dj          NUMERIC(18, 4),
  je          NUMERIC(18, 2),
  kc          NUMERIC(18, 2),
  bz          VARCHAR(100),
  clgg        VARCHAR(100),
  clys        VARCHAR(100),
  sbillno     VARCHAR(20),
  jgcs        VARCHAR(100)
);
CREATE INDEX cl_ck_lsh ON cl_ck (lsh);
CREATE INDEX cl_ck_rkrq ON cl_ck (rkrq);
CREATE INDEX cl_ck_clbh ON cl_ck (clbh, qty);

-- Vehicle dispatch slips, one row each; numbered within this table.
CREATE TABLE ccd (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  ccr         VARCHAR(50),
  sj          DATETIME CHECK (sj IS NULL OR (datetime(substr(sj, 1, 19), '+0 days') = substr(sj, 1, 19)
                AND (length(sj) = 19 OR (substr(sj, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(sj, 20) <> '.000000')))),
  xl1         VARCHAR(254),
  xl2         VARCHAR(254),
  bz          VARCHAR(254),
  je          NUMERIC(18, 2),
  zdr         VARCHAR(10),
  zdsj        DATETIME CHECK (zdsj IS NULL OR (datetime(substr(zdsj, 1, 19), '+0 days') = substr(zdsj, 1, 19)
                AND (length(zdsj) = 19 OR (substr(zdsj, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(zdsj, 20) <> '.000000')))),
  lx          VARCHAR(100),
  hwmc        VARCHAR(254),
  sl          NUMERIC(18, 0),
  dj          NUMERIC(18, 2),
  lsh         VARCHAR(20),
  -- A slip whose status stays null is never listed.
  zt          VARCHAR(10) DEFAULT '0',
  -- The approval toggle's record, as on the bill lines.
  sh          NUMERIC(18, 0) DEFAULT 0,
  shr         VARCHAR(10),
  shsj        DATETIME CHECK (shsj IS NULL OR (datetime(substr(shsj, 1, 19), '+0 days') = substr(shsj, 1, 19)
                AND (length(shsj) = 19 OR (substr(shsj, 20) GLOB '.[0-9][0-9][0-9][0-9][0-9][0-9]'
                AND substr(shsj, 20) <> '.000000'))))
);
CREATE INDEX ccd_lsh ON ccd (lsh);
CREATE INDEX ccd_sj ON ccd (sj);
-- The search by bill number matches it with LIKE, which ignores case: only
-- an index that ignores case can serve a typed prefix.
-- SQLite only:
CREATE INDEX ccd_lsh_like ON ccd (lsh COLLATE NOCASE);
-- End of SQLite only.
-- The driver list steps through the drivers by this index (the SQLite dialect).
-- SQLite only:
CREATE INDEX ccd_ccr ON ccd (ccr);
-- End of SQLite only.

-- Lists behind the drop-downs of the application's other libraries.
CREATE TABLE gc (          -- warehouses
  gcbh        VARCHAR(10) NOT NULL PRIMARY KEY,
  gcname      VARCHAR(10)
);
CREATE TABLE guige (       -- specifications
  bh          VARCHAR(10) NOT NULL PRIMARY KEY,
  guige       VARCHAR(100)
);
CREATE TABLE ys (          -- colours
  ysbh        VARCHAR(10) NOT NULL PRIMARY KEY,
  ysname      VARCHAR(100)
);
CREATE TABLE unit (        -- units; the id is the unit text that dzyj.dw holds
  id          VARCHAR(20) NOT NULL PRIMARY KEY,
  proname     VARCHAR(20)
);
CREATE TABLE wfcs (        -- outsourcing firms
  wfcode      VARCHAR(10) NOT NULL PRIMARY KEY,
  jc          VARCHAR(20),
  wfname      VARCHAR(40)
);

-- Received totals per purchase-order line, kept by the triggers on cl_rk
-- below: a statement that reads the totals of one order line then reads one
-- row instead of summing the whole of cl_rk. Each change recomputes the whole
-- sum of the order lines it touches, in the order the sum over cl_rk would
-- take them, so a kept total is the very value that sum gives. A line of a
-- direct receipt (order line 0 or none) touches no total.
-- SQLite only:
CREATE TABLE cgd_received (
  sbillno_id  NUMERIC(18, 0) NOT NULL PRIMARY KEY,
  sum_qty,    -- untyped: kept as the rounded sum gives it, a real or null
  sum_pf
) WITHOUT ROWID;

CREATE TRIGGER cl_rk_received_insert AFTER INSERT ON cl_rk
WHEN NEW.sbillno_id IS NOT NULL AND NEW.sbillno_id <> 0
BEGIN
  DELETE FROM cgd_received WHERE sbillno_id = NEW.sbillno_id;
  INSERT INTO cgd_received (sbillno_id, sum_qty, sum_pf)
    SELECT sbillno_id, ROUND(SUM(qty), 3), ROUND(SUM(pf), 2) FROM cl_rk
    WHERE sbillno_id = NEW.sbillno_id GROUP BY sbillno_id;
END;

CREATE TRIGGER cl_rk_received_delete AFTER DELETE ON cl_rk
WHEN OLD.sbillno_id IS NOT NULL AND OLD.sbillno_id <> 0
BEGIN
  DELETE FROM cgd_received WHERE sbillno_id = OLD.sbillno_id;
  INSERT INTO cgd_received (sbillno_id, sum_qty, sum_pf)
    SELECT sbillno_id, ROUND(SUM(qty), 3), ROUND(SUM(pf), 2) FROM cl_rk
    WHERE sbillno_id = OLD.sbillno_id GROUP BY sbillno_id;
END;

-- A line moved to another order line changes the totals of both.
CREATE TRIGGER cl_rk_received_update AFTER UPDATE OF sbillno_id, qty, pf ON cl_rk
WHEN (OLD.sbillno_id IS NOT NULL AND OLD.sbillno_id <> 0) OR (NEW.sbillno_id IS NOT NULL AND NEW.sbillno_id <> 0)
BEGIN
  DELETE FROM cgd_received WHERE sbillno_id IN (OLD.sbillno_id, NEW.sbillno_id);
  INSERT INTO cgd_received (sbillno_id, sum_qty, sum_pf)
    SELECT sbillno_id, ROUND(SUM(qty), 3), ROUND(SUM(pf), 2) FROM cl_rk
    WHERE sbillno_id IN (OLD.sbillno_id, NEW.sbillno_id) AND sbillno_id <> 0 GROUP BY sbillno_id;
END;

CREATE VIEW V_cgd_clrk AS
  SELECT sbillno_id, sum_qty, sum_pf FROM cgd_received;
-- End of SQLite only.
-- On the server the totals are kept under the name the statements read, so
-- that they are known to hold one row per order line. They ride in the key's
-- index, so a lookup by order line reads the index alone and the picker joins
-- them line by line instead of hashing all.
-- PostgreSQL: CREATE TABLE V_cgd_clrk (
-- PostgreSQL:   sbillno_id  NUMERIC(18, 0) NOT NULL,
-- PostgreSQL:   sum_qty     NUMERIC,
-- PostgreSQL:   sum_pf      NUMERIC,
-- PostgreSQL:   PRIMARY KEY (sbillno_id) INCLUDE (sum_qty, sum_pf)
-- PostgreSQL: );
-- PostgreSQL: CREATE FUNCTION received_recount(order_line BIGINT) RETURNS void LANGUAGE sql AS $$
-- PostgreSQL:   DELETE FROM V_cgd_clrk WHERE sbillno_id = order_line;
-- PostgreSQL:   INSERT INTO V_cgd_clrk (sbillno_id, sum_qty, sum_pf)
-- PostgreSQL:     SELECT sbillno_id, ROUND(SUM(qty), 3), ROUND(SUM(pf), 2) FROM cl_rk
-- PostgreSQL:     WHERE sbillno_id = order_line GROUP BY sbillno_id;
-- PostgreSQL: $$;
-- PostgreSQL: CREATE FUNCTION cl_rk_received() RETURNS trigger LANGUAGE plpgsql AS $$
-- PostgreSQL: BEGIN
-- PostgreSQL:   IF TG_OP <> 'INSERT' AND OLD.sbillno_id <> 0 THEN
-- PostgreSQL:     PERFORM received_recount(OLD.sbillno_id);
-- PostgreSQL:   END IF;
-- PostgreSQL:   IF TG_OP = 'INSERT' OR (TG_OP = 'UPDATE' AND NEW.sbillno_id IS DISTINCT FROM OLD.sbillno_id) THEN
-- PostgreSQL:     IF NEW.sbillno_id <> 0 THEN
-- PostgreSQL:       PERFORM received_recount(NEW.sbillno_id);
-- PostgreSQL:     END IF;
-- PostgreSQL:   END IF;
-- PostgreSQL:   RETURN NULL;
-- PostgreSQL: END
-- PostgreSQL: $$;
-- PostgreSQL: CREATE TRIGGER cl_rk_received_insert AFTER INSERT ON cl_rk FOR EACH ROW
-- PostgreSQL:   WHEN (NEW.sbillno_id <> 0) EXECUTE FUNCTION cl_rk_received();
-- PostgreSQL: CREATE TRIGGER cl_rk_received_delete AFTER DELETE ON cl_rk FOR EACH ROW
-- PostgreSQL:   WHEN (OLD.sbillno_id <> 0) EXECUTE FUNCTION cl_rk_received();
-- PostgreSQL: CREATE TRIGGER cl_rk_received_update AFTER UPDATE OF sbillno_id, qty, pf ON cl_rk FOR EACH ROW
-- PostgreSQL:   WHEN (OLD.sbillno_id <> 0 OR NEW.sbillno_id <> 0) EXECUTE FUNCTION cl_rk_received();

-- Stock per material: what its receipt lines brought in and, negated, what
-- its issue lines took out, one row each, so that the sum of qty over a
-- material is its stock. Each arm sums by material, so SQLite pushes a
-- caller's material code into both and reads each from its covering index.
CREATE VIEW V_cljcmx_kc AS
  SELECT clbh, ROUND(SUM(qty), 3) AS qty FROM cl_rk GROUP BY clbh
  UNION ALL
  SELECT clbh, -ROUND(SUM(qty), 3) AS qty FROM cl_ck GROUP BY clbh;
