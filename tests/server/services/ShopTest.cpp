/*
 * Replaces the bundled places and tables with small catalogues and buys from them by request, then
 * checks the result code, the balance and what the profile owns. A result of 1 is a purchase, -1
 * means too little money, -2 an unmet unlock condition and -3 something that is not for sale.
 * Restarts within the tests show what was stored and not just remembered.
 */
#include "server/ServiceTest.h"
#include "server/services/SvrShop.h"

namespace quav {
namespace {

using test::money;

using testing::ElementsAre;

// A new profile that owns only the first place of a small catalogue.
class Shop : public test::ServiceTest {
protected:
    Shop() {
        // Switched off because with it on a restart makes the profile own each place, leaving
        // nothing to buy.
        host.setRemote("function_unlock_all_room", false);
        // The places form a chain in which each one needs the one before it. Place 3 is locked by
        // its status, while 4 is on offer but still lacks its condition.
        replaceDataFile("list_cities.json", R"({"list_cities": [
            {"id": 1, "name": "a", "status": 1},
            {"id": 2, "name": "b", "status": 0, "purchase_price": 100, "unlock_condition": [1]},
            {"id": 3, "name": "c", "status": -1, "purchase_price": 10, "unlock_condition": [2]},
            {"id": 4, "name": "d", "status": 0, "purchase_price": 10, "unlock_condition": [3]}]})");
        replaceDataFile("list_tables.json", R"({"list_tables": [
            {"id": 1, "name": "a", "status": 1},
            {"id": 2, "name": "b", "purchase_price": 100, "bonus": 0.5},
            {"id": 3, "name": "c", "purchase_price": 200},
            {"id": 4, "name": "pays the buyer", "purchase_price": -5},
            {"id": 5, "name": "beyond an int", "purchase_price": 3000000000},
            {"id": 6}, 7]})");
        // Both catalogues are in place before this call and the restart, so the tests begin with
        // the small ones.
        SvrShop::initUserCities();
        restart();
    }

    double buyCity(int id) { return number(ask(MessageSender::requestUnlockCity, id), "result"); }
    double buyTable(int id) { return number(ask(MessageSender::requestUnlockTable, id), "result"); }
};

TEST_F(Shop, RefusalsCostNothing) {
    // One short of the price of 100 that both place 2 and table 2 ask.
    setBalance(99);
    EXPECT_EQ(json(ask(MessageSender::requestUnlockCity, 2)),
              R"({"message_id":10,"result":-1,"city_id":2,"money":99.0})");
    // The price of 10 could be paid, so the refusal comes from place 3 not being owned.
    EXPECT_EQ(buyCity(4), -2);
    EXPECT_EQ(buyTable(2), -1);
    for (const int id : {1, 3, 0, -1, 99}) {
        EXPECT_EQ(buyCity(id), -3) << id;
    }
    // Table 1 is owned, 4 has a negative price, 5 a price that does not fit an int, and 6 has no
    // price. The last two ids do not exist.
    for (const int id : {1, 4, 5, 6, 0, 99}) {
        EXPECT_EQ(buyTable(id), -3) << id;
    }
    EXPECT_EQ(money(), 99);
    EXPECT_THAT(SvrShop::getAlreadyBuyCity(), ElementsAre(1));
    EXPECT_THAT(SvrShop::getAlreadyBuyTable(), ElementsAre(1));
    EXPECT_EQ(host.count("logSpendMoney"), 0);
}

TEST_F(Shop, APlaceUnlocksThoseThatDependOnIt) {
    // Enough for place 2 at 100 and then for 3 and 4 at 10 each, which ends at exactly 0.
    setBalance(120);
    const JsonDocument answer = ask(MessageSender::requestUnlockCity, 2);
    EXPECT_EQ(number(answer, "money"), 20);
    EXPECT_THAT(JsonHelper::getInts(answer, "list_cities"), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(host.count("logSpendMoney"), 1);
    // Its status in the file is -1; buying place 2 met its condition and made it buyable.
    EXPECT_EQ(SvrShop::getCityByID(3).status, ShopStatus::Buyable);

    restart();
    EXPECT_EQ(buyCity(2), -3);
    EXPECT_EQ(buyCity(3), 1);
    EXPECT_EQ(buyCity(4), 1);
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(SvrShop::getLastedAlreadyBuyCity(), 4);
}

TEST_F(Shop, UnlockingEverythingAgainAddsNothing) {
    host.setRemote("function_unlock_all_room", true);
    restart();
    // The second restart unlocks again over a profile that already owns everything, where careless
    // adding would list each id twice.
    restart();
    EXPECT_THAT(SvrShop::getAlreadyBuyCity(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(SvrShop::getCityByID(3).status, ShopStatus::Owned);
}

TEST_F(Shop, ATableOffersTheNextAndSurvivesNewData) {
    setBalance(100);
    EXPECT_FALSE(SvrShop::isMeetTableCondition(3));
    // The answer lists the two owned tables and the next one on offer, which carries no
    // table_status. The tables after it are left out.
    EXPECT_EQ(json(ask(MessageSender::requestUnlockTable, 2)),
              R"({"message_id":12,"result":1,"table_id":2,"money":0.0,"list_tables":[)"
              R"({"table_id":1,"table_name":"a","table_price":0,"bonus":0.0,"table_status":1},)"
              R"({"table_id":2,"table_name":"b","table_price":100,"bonus":0.5,"table_status":1},)"
              R"({"table_id":3,"table_name":"c","table_price":200,"bonus":0.0}]})");

    // The new file gives table 2 another name and a status of 0. The name comes from the file, but
    // ownership comes from the profile.
    replaceDataFile("list_tables.json", R"({"list_tables": [{"id": 2, "name": "new", "status": 0}]})");
    restart();
    EXPECT_EQ(SvrShop::getTableByID(2).name, "new");
    EXPECT_EQ(SvrShop::getTableByID(2).status, ShopStatus::Owned);
}

}  // namespace
}  // namespace quav
