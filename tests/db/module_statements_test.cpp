// Every statement the module sends, as it sends it, prepared against the
// application schema after the backend's translation into its dialect; a few
// are run for their results.
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/sql/transaction.h"
#include "tests/support/demo_db.h"

namespace rt::sql {
namespace {

Decimal dec(std::string_view text) { return *Decimal::parse(text); }

// Every statement the module sends, with host variables written :name.
struct Statement {
  const char* sent_by;
  const char* sql;
};

const Statement kStatements[] = {
    {"settlement guard, receipts", "select count ( *) from yfk_gys where lb ='0' and lsh =:lsh"},
    {"settlement guard, issues and slips", "select count(*) from yfk_gys where lb = '0' and lsh = :lsh"},
    {"supplier validity, purchase receipts", "select count ( *) from supplier where suppliercode =:gys"},
    {"supplier validity, direct receipts", "SELECT count ( *) From supplier Where suppliercode =:gys"},
    {"material lookup, direct receipts", "select name , dw , pp , ys from dzyj where bh =:code"},
    {"material lookup, issues", "select name, dw, pp, ys from dzyj where bh = :clbh"},
    {"region rule, direct receipts", "select quyu from empoyee where empcode =:gs_userid"},
    {"region rule, issues", "select quyu from empoyee where empcode = :gs_userid"},
    {"bill number, purchase receipts", "select max ( lsh ) from cl_rk"},
    {"bill number, direct receipts", "SELECT Max ( lsh ) From cl_rk"},
    {"bill number, issues", "SELECT Max ( lsh ) From cl_ck"},
    {"slip number", "SELECT Max(lsh) FROM ccd"},
    {"date range, receipts", "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_rk"},
    {"date range, issues", "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_ck"},
    {"stock lookup", "select sum(qty) from V_cljcmx_kc where clbh = :clbh"},
    {"supplier filter list, purchase receipts",
     "select distinct suppliercode , suppname from supplier where suppliercode in ( select gys from cl_rk )"},
    {"supplier filter list, direct receipts",
     "select distinct suppliercode , jc from supplier where suppliercode in ( select gys from cl_rk )"},
    {"supplier filter list, issues",
     "select distinct suppliercode , jc from supplier where suppliercode in ( select gys from cl_ck )"},
    {"driver filter list", "select distinct ccr from ccd"},
    {"d_ccr", "SELECT distinct ccd.ccr FROM ccd"},
    {"d_clrk_1",
     "SELECT DISTINCT cl_rk.lsh, cl_rk.rkrq, cl_rk.zt, cl_rk.wfcode, cl_rk.gys, cl_rk.djr, cl_rk.sh, cl_rk.shr, "
     "cl_rk.shsj FROM cl_rk WHERE ( cl_rk.lsh like :a1 ) AND ( cl_rk.rkrq >= :a2 ) AND ( cl_rk.rkrq <= :a3 ) "
     "AND gys like :a4 and gys is not null"},
    {"d_clrk",
     "SELECT cl_rk.gys , dzyj.name , dzyj.dw, cl_rk.qty , cl_rk.pf, cl_rk.rkrq , cl_rk.djr , cl_rk.bz , "
     "cl_rk.lsh , cl_rk.zt , cl_rk.id , cl_rk.sbillno , cl_rk.sbillno_id , cgd.clbh , cl_rk.clbh, cgd.sl, "
     "cgd.zs , cl_rk.dj, cl_rk.clgg, cl_rk.clys FROM cl_rk left OUTER join cgd on cl_rk.sbillno_id = cgd.id "
     "left OUTER join dzyj on ( cgd.clbh = dzyj.bh ) WHERE ( ( cl_rk.lsh = :a1 ) )"},
    {"d_gys_order_xz",
     "SELECT 0 as xz, cgd.clbh, cgd.dj, cgd.sl, cgd.zs, cgd.lsh, cgd.cgrq, cgd.zdrq, cgd.jhr, cgd.ddzt, cgd.id, "
     "cgd.khbh, cgd.beizhu, dzyj.name, cgd.clgg, cgd.clys, dzyj.dw, sum(isnull(sum_qty,0.0000)) as rk_sl, "
     "sum(isnull(sum_pf,0.0000)) as rk_pf, cgd.shenghe_r, cgd.shenghe_rq FROM cgd left OUTER join dzyj on "
     "cgd.clbh = dzyj.bh left OUTER join V_cgd_clrk on cgd.id = V_cgd_clrk.sbillno_id WHERE cgd.khbh LIKE :a1 "
     "and shenghe_r <> '' GROUP BY cgd.clbh, cgd.dj, cgd.sl, cgd.zs, cgd.lsh, cgd.cgrq, cgd.zdrq, cgd.jhr, "
     "cgd.ddzt, cgd.id, cgd.khbh, cgd.beizhu, dzyj.name, cgd.clgg, cgd.clys, dzyj.dw, cgd.shenghe_r, "
     "cgd.shenghe_rq"},
    {"order status S1", "update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )"},
    {"order status S2",
     "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
     "sbillno_id =cgd.id ) And cgd.id In ( SELECT sbillno_id From cl_rk Where lsh =:lsh )"},
    {"order status S3",
     "update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
     "sbillno_id =cgd.id ) And cgd.id In ( SELECT sbillno_id From cl_rk Where lsh =:lsh )"},
    {"order status S4",
     "update cgd Set ddzt ='已完成' Where ddzt <> '3' and ddzt <> '2' And lsh Not In ( SELECT distinct lsh "
     "From cgd Where zt =0 ) And lsh In ( SELECT lsh sbillno From cgd Where zt =1 )"},
    {"order status S5",
     "update cgd Set ddzt ='新订单' Where ddzt <> '3' and ddzt <> '1' And lsh In ( SELECT distinct lsh From "
     "cgd Where zt =0 )"},
    {"order status D2",
     "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
     "sbillno_id =cgd.id )"},
    {"order status D3",
     "update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
     "sbillno_id =cgd.id )"},
    {"order status, a removed line's order line complete",
     "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
     "sbillno_id =cgd.id ) And cgd.id =:sbillno_id"},
    {"order status, a removed line's order line open",
     "update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
     "sbillno_id =cgd.id ) And cgd.id =:sbillno_id"},
    {"approval, receipts", "update cl_rk SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh"},
    {"withdrawal, receipts", "update cl_rk SET sh = 0, shr = '', shsj = null Where lsh = :htbh"},
    {"d_clrkyb_1",
     "SELECT DISTINCT cl_rk.lsh, cl_rk.rkrq, cl_rk.zt, cl_rk.wfcode, cl_rk.gys, cl_rk.djr, cl_rk.ck, cl_rk.sh, "
     "cl_rk.shr, cl_rk.shsj FROM cl_rk WHERE ( cl_rk.lsh like :a1 ) AND ( cl_rk.rkrq >= :a2 ) AND ( "
     "cl_rk.rkrq <= :a3 ) AND ( cl_rk.zt like :a4 ) AND cl_rk.ck like :a5 AND gys like :a6 and djr in (select "
     "empcode from empoyee where quyu like :a7)"},
    {"d_clrkyb",
     "SELECT cl_rk.gys , dzyj.name , dzyj.dw, cl_rk.qty , cl_rk.rkrq , cl_rk.djr , cl_rk.bz , cl_rk.lsh , "
     "cl_rk.zt , cl_rk.id , cl_rk.clbh, cl_rk.ck, cl_rk.clgg, cl_rk.clys, cl_rk.dj, cl_rk.je,sbillno, jgcs "
     "FROM cl_rk left OUTER join dzyj on ( cl_rk.clbh = dzyj.bh ) WHERE ( ( cl_rk.lsh = :a1 ) )"},
    {"log 新增, direct receipts",
     "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , "
     "'材料入库单编号：' + :lsh + '材料入库单新增。' )"},
    {"log 修改, direct receipts",
     "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , "
     "'材料入库单编号：' + :lsh + '材料入库单修改。' )"},
    {"log 删除, direct receipts",
     "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , "
     "'材料入库单编号：' + :lsh + '材料入库单删除。' )"},
    {"d_clrkyb_print",
     "SELECT cl_rk.sbillno , cl_rk.qty , cl_rk.bz , cl_rk.lsh , cl_rk.rkrq , supplier.suppname , dzyj.name , "
     "dzyj.dw , cl_rk.clgg , cl_rk.clys , cl_rk.dj , cl_rk.je , cl_rk.sbillno , jgcs.suppname as jgcsname FROM "
     "cl_rk left outer join supplier on cl_rk.gys = supplier.suppliercode left outer join supplier jgcs on "
     "cl_rk.jgcs = jgcs.suppliercode left outer join dzyj on cl_rk.clbh = dzyj.bh WHERE cl_rk.lsh = :a1"},
    {"d_zemo1",
     "SELECT DISTINCT cl_ck.lsh , cl_ck.rkrq , cl_ck.zt , cl_ck.wfcode , cl_ck.gys , cl_ck.djr , cl_ck.ck , "
     "cl_ck.sh , cl_ck.shr , cl_ck.shsj FROM cl_ck WHERE ( cl_ck.lsh like :a1 ) and ( cl_ck.rkrq >= :a2 ) and "
     "( cl_ck.rkrq <= :a3 ) and djr in (select empcode from empoyee where quyu like :a4)"},
    {"d_zemo2",
     "SELECT cl_ck.gys , dzyj.name , dzyj.dw, cl_ck.qty , cl_ck.rkrq , cl_ck.djr , cl_ck.bz , cl_ck.lsh , "
     "cl_ck.zt , cl_ck.id , cl_ck.clbh, cl_ck.ck, cl_ck.clgg, cl_ck.clys, cl_ck.dj, cl_ck.je,sbillno,cl_ck.kc, "
     "jgcs FROM cl_ck left OUTER join dzyj on ( cl_ck.clbh = dzyj.bh ) WHERE ( ( cl_ck.lsh = :a1 ) )"},
    {"d_zemo_print",
     "SELECT cl_ck.sbillno, cl_ck.qty, cl_ck.bz, cl_ck.lsh, cl_ck.rkrq, dzyj.name, dzyj.dw, cl_ck.clgg, "
     "cl_ck.clys, cl_ck.dj, cl_ck.je,sbillno, suppname FROM cl_ck left OUTER join dzyj on cl_ck.clbh = dzyj.bh "
     "left outer join supplier on jgcs=suppliercode WHERE ( cl_ck.lsh = :a1 )"},
    {"log 新增, issues",
     "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , "
     "'材料出库单编号：' + :lsh + '材料出库单新增。' )"},
    {"log 修改, issues",
     "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , "
     "'材料出库单编号：' + :lsh + '材料出库单修改。' )"},
    {"log 删除, issues",
     "INSERT INTO OptLog ( actname , logid , begtime , nr ) VALUES ( :sys_user , :gs_userid , :begtime , "
     "'材料出库单编号：' + :lsh + '材料出库单删除。' )"},
    {"approval, issues", "update cl_ck SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh"},
    {"withdrawal, issues", "update cl_ck SET sh = 0, shr = '', shsj = null Where lsh = :htbh"},
    {"d_ccd and d_ccdtj",
     "SELECT ccd.id, ccd.ccr, ccd.sj, ccd.bz, ccd.je, ccd.zdr, ccd.zdsj, ccd.lx, ccd.lsh, ccd.zt FROM ccd where "
     "lsh like :a1 and sj >=:a2 and sj <:a3 and ccr like :a4 and zt like :a5"},
    {"d_ccd1",
     "SELECT ccd.id, ccd.ccr, ccd.sj, ccd.xl1, ccd.xl2, ccd.bz, ccd.je, ccd.zdr, ccd.zdsj, ccd.lx, ccd.hwmc, "
     "ccd.sl, ccd.dj, ccd.lsh, ccd.zt FROM ccd where lsh =:a1"},
    {"d_clrk_print",
     "SELECT cl_rk.sbillno , supplier.suppname , cgd.clbh , dzyj.name , dzyj.dw , cl_rk.qty , cl_rk.rkrq , "
     "cl_rk.djr , cl_rk.bz , cl_rk.id , cl_rk.lsh , cl_rk.zt , cl_rk.clgg , cl_rk.clys FROM cl_rk left outer join "
     "cgd on cl_rk.sbillno_id = cgd.id left outer join dzyj on cgd.clbh = dzyj.bh left outer join supplier on "
     "cgd.khbh = supplier.suppliercode WHERE cl_rk.lsh = :a1"},
    {"bill number still unused, receipts", "select count ( *) from cl_rk where lsh =:lsh"},
    {"bill number still unused, issues", "select count ( *) from cl_ck where lsh =:lsh"},
    {"slip number still unused", "select count ( *) from ccd where lsh =:lsh"},
    {"date range, slips", "SELECT Min ( sj ) , Max ( sj ) From ccd"},
    {"approval, slips", "update ccd SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh"},
    {"withdrawal, slips", "update ccd SET sh = 0, shr = '', shsj = null Where lsh = :htbh"},
    {"login name", "SELECT empname FROM empoyee WHERE empcode = :code"},
};

const char* sql_of(std::string_view sent_by) {
  for (const auto& s : kStatements) {
    if (sent_by == s.sent_by) return s.sql;
  }
  throw std::invalid_argument(std::string(sent_by));
}

// The application schema, empty, made as the hosts make it.
class ApplicationSchema : public ::testing::Test {
 protected:
  void run(const char* sql, const std::vector<Value>& params) {
    ASSERT_EQ(sqlca_.execute(sql, params), 0) << sql << ": " << sqlca_.sqlerrtext;
  }

  Value one(const std::string& sql, const std::vector<Value>& params, Type as = Type::String) {
    Value v = Value::null(as);
    EXPECT_EQ(sqlca_.select_into(sql, params, {&v}), 0) << sql << ": " << sqlca_.sqlerrtext;
    return v;
  }

  void receive(const char* lsh, long long order_line, const char* qty) {
    run("insert into cl_rk (lsh, gys, qty, sbillno_id) values (:lsh, 'G001', :qty, :id)",
        {lsh, dec(qty), Value(order_line)});
  }

  test_support::DemoDb db_{host::DatabaseContents::Empty};
  Transaction& sqlca_ = db_.sqlca();
};

TEST_F(ApplicationSchema, EveryStatementOfTheModulePreparesAfterTranslation) {
  for (const auto& s : kStatements) {
    std::string sqlite = sqlca_.backend()->translate(s.sql);
    auto prepared = sqlca_.backend()->prepare(sqlite);
    EXPECT_TRUE(prepared) << s.sent_by << ": " << sqlca_.backend()->last_error().text << "\n  " << sqlite;
    if (prepared) {
      EXPECT_EQ(prepared->parameter_count(), static_cast<int>(host_variable_names(s.sql).size())) << s.sent_by;
    }
  }
}

TEST_F(ApplicationSchema, LogRowsJoinLiteralsAndBillNumberInsideTheStatement) {
  struct Case {
    const char* sent_by;
    const char* nr;
  } cases[] = {
      {"log 新增, direct receipts", "材料入库单编号：0000000007材料入库单新增。"},
      {"log 删除, direct receipts", "材料入库单编号：0000000007材料入库单删除。"},
      {"log 修改, issues", "材料出库单编号：0000000007材料出库单修改。"},
  };
  DateTime now{{2026, 3, 1}, {10, 0, 0, 0}};
  for (const auto& c : cases) {
    run(sql_of(c.sent_by), {"张三", "0001", now, "0000000007"});
    EXPECT_EQ(one("select nr from OptLog where id = :id", {Value(sqlca_.last_insert_id())}).debug(), c.nr);
    EXPECT_EQ(text_length(c.nr), 26);
  }
  EXPECT_EQ(one("select begtime from OptLog where id = 1", {}).debug(), "2026-03-01 10:00:00");
  EXPECT_EQ(sqlca_.commit(), 0);
}

TEST_F(ApplicationSchema, ALogRowForANullBillNumberHasANullText) {
  run(sql_of("log 新增, direct receipts"), {"张三", "0001", DateTime{}, Value::null(Type::String)});
  EXPECT_TRUE(one("select nr from OptLog", {}).is_null());
}

TEST_F(ApplicationSchema, ReceiptsOfPointSevenAndPointOneCompleteAnOrderLineOfPointEight) {
  run("insert into cgd (lsh, sl, khbh, shenghe_r, ddzt, zt) values ('CG01', :sl, 'G001', 'boss', '新订单', 0)",
      {dec("0.8")});
  receive("0000000001", 1, "0.7");
  receive("0000000001", 1, "0.1");
  run(sql_of("order status S2"), {"0000000001"});
  run(sql_of("order status S4"), {});
  EXPECT_EQ(one("select zt from cgd where id = 1", {}, Type::Long).as_long(), 1);
  EXPECT_EQ(one("select ddzt from cgd where id = 1", {}).debug(), "已完成");
  Query picker = sqlca_.query(sql_of("d_gys_order_xz"), {"G001"});
  ASSERT_TRUE(picker.ok());
  ASSERT_EQ(picker.next(), StepResult::Row);
  EXPECT_EQ(picker.get(17, Type::Decimal).as_decimal(), dec("0.8"));  // rk_sl
  EXPECT_EQ(picker.get(18, Type::Decimal).debug(), "0");              // rk_pf: no area received
  EXPECT_EQ(sqlca_.commit(), 0);
}

TEST_F(ApplicationSchema, TheHighestBillNumberAndTheSettlementCountReadAsTheModuleUsesThem) {
  receive("0000000041", 0, "1");
  receive("0000000009", 0, "1");
  run("insert into yfk_gys (lb, lsh) values ('0', '0000000041')", {});
  run("insert into yfk_gys (lb, lsh) values ('1', '0000000009')", {});
  EXPECT_EQ(sqlca_.commit(), 0);
  Value lsh = one(sql_of("bill number, purchase receipts"), {});
  EXPECT_EQ(righttext("000000000" + totext(todecimal(lsh) + Value(1)), 10).debug(), "0000000042");
  EXPECT_EQ(one(sql_of("settlement guard, receipts"), {"0000000041"}, Type::Decimal).debug(), "1");
  EXPECT_EQ(one(sql_of("settlement guard, receipts"), {"0000000009"}, Type::Decimal).debug(), "0");
}

TEST_F(ApplicationSchema, TheSlipListTakesItsTimeRangeAsBoundDatetimes) {
  const char* insert_slip = "insert into ccd (lsh, ccr, sj, zt) values (:lsh, '王师傅', :sj, '0')";
  run(insert_slip, {"0000000001", DateTime{{2026, 3, 1}, {23, 59, 59, 0}}});
  run(insert_slip, {"0000000002", DateTime{{2026, 3, 1}, {23, 59, 59, 500000}}});
  run(insert_slip, {"0000000003", DateTime{{2026, 3, 2}, {0, 0, 0, 0}}});
  EXPECT_EQ(sqlca_.commit(), 0);
  Value from = todatetime(Date{2026, 3, 1}), to = todatetime(Date{2026, 3, 2});
  Query list = sqlca_.query(sql_of("d_ccd and d_ccdtj"), {"%", from, to, "%", "%"});
  ASSERT_TRUE(list.ok());
  std::vector<std::string> listed;
  while (list.next() == StepResult::Row) listed.push_back(list.get(2, Type::DateTime).debug());
  EXPECT_EQ(listed, (std::vector<std::string>{"2026-03-01 23:59:59", "2026-03-01 23:59:59.500000"}));
}

}  // namespace
}  // namespace rt::sql
