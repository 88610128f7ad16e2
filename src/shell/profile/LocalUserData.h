#pragma once

#include "platform/storage/Json.h"

namespace ember {

class GameUser;
class MGameUser;

/// The profile as it is saved. The names of the fields are those in the file.
class LocalUserData {
public:
    /// Saved as null when there is none.
    using Ids = std::optional<std::vector<int>>;

    static constexpr int maxMultiRewardLevel = 10;
    /// No play reaches a level or a count above this.
    static constexpr int kLargestCount = 1'000'000;

    int id = 0;
    float coin = 0;
    int diamond = 0;
    int level = 0;
    int multiRewardLv = 0;
    int card = 0;
    Ids acquiredPrizes;
    int getPrizeRound = 0;
    int loginDays = 0;
    Ids acquiredDailyRewared;

    virtual ~LocalUserData() = default;

    static LocalUserData User2Data(const GameUser& user);
    /// What a video multiplies the result's coins by.
    static float GetMultiRewardWithLv(int lv) { return float(lv) + 3; }

    /// Makes this a new player's profile.
    virtual void InitTestData();

    Json ToJson() const;
    /// A member that is missing leaves its field alone. So does one of the wrong type, or with a number that no
    /// play could reach; the answer is then false.
    bool FromJson(const Json& json);

protected:
    /// Goes over the saved fields, to read them or to write them.
    class Visitor {
    public:
        virtual void Visit(const char* name, int& value, int largest) = 0;
        virtual void Visit(const char* name, float& value) = 0;
        virtual void Visit(const char* name, Ids& value) = 0;

    protected:
        ~Visitor() = default;
    };

    virtual void VisitFields(Visitor& visitor);
    void Fill(const GameUser& user);
};

class MLocalUserData : public LocalUserData {
public:
    int curRoleId = 0;
    Ids skins;
    int melt = 0;
    int curBoltId = 0;
    Ids bolts;
    int speedLevel = 0;
    int boltRadiusLevel = 0;
    int boltLengthLevel = 0;

    static MLocalUserData User2Data(const MGameUser& user);

    /// The coins that it takes to reach a level of a nail upgrade.
    static int GetUpgradePrice(int level);
    static float GetAddSpeedWithLevel(int level) { return 0.1f + float(level - 1) * 0.2f; }
    static float GetAddBoltRadiusWithLevel(int level) { return 0.1f + float(level - 1) * 0.15f; }
    static float GetAddBoltLengthWithLevel(int level) { return GetAddBoltRadiusWithLevel(level); }

    void InitTestData() override;

private:
    void VisitFields(Visitor& visitor) override;
};

}  // namespace ember
