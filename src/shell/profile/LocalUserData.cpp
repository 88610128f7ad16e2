/*
 * Turns a profile into JSON and back. VisitFields names each saved field with its upper limit, and
 * both the writer in ToJson and the reader in FromJson walk that one list, so the two directions
 * can't drift apart. User2Data copies a live profile into this form first, which means that a new
 * profile field needs a line in the copying code as well as in VisitFields.
 */
#include "shell/profile/LocalUserData.h"

#include "shell/ConstantData.h"
#include "shell/profile/MGameUser.h"

#include <array>

namespace ember {
namespace {

/// Small enough to be shown, and added to, as a whole number.
constexpr float kMostCoins = 1e9f;
// Prices past the table are 500 a level, so this bound keeps them well inside an int: level 1001
// costs 500,500.
constexpr int kHighestUpgrade = 1000;

}  // namespace

LocalUserData LocalUserData::User2Data(const GameUser& user) {
    LocalUserData data;
    data.Fill(user);
    return data;
}

void LocalUserData::Fill(const GameUser& user) {
    id = user.id();
    coin = user.coin();
    diamond = user.diamond();
    level = user.level();
    multiRewardLv = user.multiRewardLv();
    loginDays = user.loginDays();
    acquiredDailyRewared = user.acquiredDailyReward();
}

void LocalUserData::InitTestData() {
    id = 1;
    level = 1;
    // An emplaced list is present but empty, and so is not saved as null.
    acquiredPrizes.emplace();
    acquiredDailyRewared.emplace();
}

void LocalUserData::VisitFields(Visitor& visitor) {
    visitor.Visit("id", id, std::numeric_limits<int>::max());
    visitor.Visit("coin", coin);
    visitor.Visit("diamond", diamond, kLargestCount);
    visitor.Visit("level", level, kLargestCount);
    visitor.Visit("multiRewardLv", multiRewardLv, maxMultiRewardLevel);
    visitor.Visit("card", card, kLargestCount);
    visitor.Visit("acquiredPrizes", acquiredPrizes);
    visitor.Visit("getPrizeRound", getPrizeRound, kLargestCount);
    visitor.Visit("loginDays", loginDays, kLargestCount);
    visitor.Visit("acquiredDailyRewared", acquiredDailyRewared);
}

Json LocalUserData::ToJson() const {
    struct Writer final : Visitor {
        Json json = Json::Object();

        // The limit is ignored here; only the reader checks it.
        void Visit(const char* name, int& value, int) override { json.Set(name, value); }
        void Visit(const char* name, float& value) override { json.Set(name, value); }
        void Visit(const char* name, Ids& value) override { json.Set(name, value); }
    } writer;
    const_cast<LocalUserData*>(this)->VisitFields(writer);  // The writer changes nothing.
    return writer.json;
}

bool LocalUserData::FromJson(const Json& json) {
    struct Reader final : Visitor {
        explicit Reader(const Json& source) : json(source) {}

        const Json& json;
        bool whole = true;

        bool Accept(const char* name, bool valid) {
            // An absent name keeps the result whole, because a missing member is allowed. The
            // returned value still tells the caller to leave its field as it is.
            whole &= valid || !json.Has(name);
            return valid;
        }
        void Visit(const char* name, int& value, int largest) override {
            // The fallback of -1 lies outside the range, so a missing or mistyped number is
            // refused by the same test as a negative one. A level of 2,000,000 is above
            // kLargestCount: the old level stays and FromJson returns false.
            if (const int read = json[name].AsInt(-1); Accept(name, read >= 0 && read <= largest))
                value = read;
        }
        void Visit(const char* name, float& value) override {
            if (const float read = json[name].AsFloat(-1); Accept(name, read >= 0 && read <= kMostCoins))
                value = read;
        }
        void Visit(const char* name, Ids& value) override {
            const Json& member = json[name];
            value = member.AsInts();
            // Null is a valid list. An array passes only if AsInts yields as many numbers as it
            // has items.
            Accept(name, member.isNull() || (value && value->size() == member.items().size()));
        }
    } reader(json);
    VisitFields(reader);
    // Missing members don't clear the flag, so a value that is no object has to be refused
    // separately.
    return reader.whole && json.isObject();
}

MLocalUserData MLocalUserData::User2Data(const MGameUser& user) {
    MLocalUserData data;
    data.Fill(user);
    data.curRoleId = user.curRoleId();
    data.skins = user.skins();
    data.melt = user.melt();
    data.curBoltId = user.curBoltId();
    data.bolts = user.bolts();
    data.speedLevel = user.speedLevel();
    data.boltRadiusLevel = user.boltRadiusLevel();
    data.boltLengthLevel = user.boltLengthLevel();
    return data;
}

int MLocalUserData::GetUpgradePrice(int level) {
    constexpr std::array kFirstPrices{200, 400, 700, 1200, 1800, 2000, 2500, 3000, 4000};
    constexpr int kPriceOfALevel = 500;
    // Levels count from 1: level 1 costs 200 and level 9 costs 4000, the last entry. Level 10
    // falls past the table and costs 10 * 500 = 5000, as does level 0 at 0 coins.
    return level >= 1 && level <= std::ssize(kFirstPrices) ? kFirstPrices[level - 1] : level * kPriceOfALevel;
}

void MLocalUserData::InitTestData() {
    LocalUserData::InitTestData();
    curRoleId = ConstantData::defaultSkin;
    curBoltId = ConstantData::defaultBolt;
    skins.emplace();
    bolts.emplace();
}

void MLocalUserData::VisitFields(Visitor& visitor) {
    // The shared fields go first; without this call they would be neither saved nor loaded.
    LocalUserData::VisitFields(visitor);
    visitor.Visit("curRoleId", curRoleId, kLargestCount);
    visitor.Visit("skins", skins);
    visitor.Visit("melt", melt, kLargestCount);
    visitor.Visit("curBoltId", curBoltId, kLargestCount);
    visitor.Visit("bolts", bolts);
    visitor.Visit("speedLevel", speedLevel, kHighestUpgrade);
    visitor.Visit("boltRadiusLevel", boltRadiusLevel, kHighestUpgrade);
    visitor.Visit("boltLengthLevel", boltLengthLevel, kHighestUpgrade);
}

}  // namespace ember
