// The databases of the scale benchmark: a printing works' history of purchase
// receipts as it grows, about 20 bills a day, one in ten a direct receipt,
// 50 suppliers and 2 000 materials. A purchase bill receives a new order of
// its supplier: most lines in full, some over or short for good, some split
// with the rest in the supplier's next bill; the last two weeks' orders are
// half unreceived, and one last order of G001 waits whole for the receipt
// that the benchmark saves. A few orders carry states set elsewhere ('1',
// '2', '3'); every other state is what the order-status upkeep gives.
//
// Each size is made once, from the application schema and a fixed seed, into
// the build folder, and kept; a run works on a copy of it.
// kept_version() names the generated data, so that no older copy is reused.
#pragma once

#include <string>

namespace scale {

// The kept database of `lines` receipt lines, made first when it is missing.
std::string kept_database(long lines);
// A fresh copy of it for one run to change.
std::string working_copy(long lines);

// The same history on the server that MATERIALS_BENCH_SERVER names (a libpq
// connection string; empty when unset): a database made once from the kept
// file and kept there, and the connection string of a fresh copy of it for
// one run, dropped by drop_server_copies().
std::string server_copy(long lines);
void drop_server_copies();

int kept_version();

// The supplier that the benchmark's receipt and picker are for.
inline constexpr const char* kSupplier = "G001";

}  // namespace scale
