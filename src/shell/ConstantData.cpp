/*
 * Holds the game's fixed tables in one read-only object and finds records in them by id. The first
 * call of instance() builds the tables, and each look-up goes through FindBy, which scans one
 * table from the front. NameOf stands apart: it finds an item's name in the enum's own name list.
 */
#include "shell/ConstantData.h"

#include <algorithm>

namespace ember {
namespace {

template <class Record>
const Record* FindBy(const std::vector<Record>& table, int Record::*key, int value) {
    // The key member serves as the projection, so one template fits each record type. The pointer
    // leads into the table's own storage and holds only while that vector is left unchanged; among
    // equal keys the first wins.
    const auto found = std::ranges::find(table, value, key);
    return found == table.end() ? nullptr : &*found;
}

// Each id must equal the number of its PartObjItem, because GetPartData casts the item to its id:
// Gun is 4 in both. None and Rope have no row, so looking them up gives null.
std::vector<ConstPartdata> MakePartDatas() {
    using enum PartObjItem;
    using enum BodyPart;
    const std::vector headOrArm{Head, LeftArm, RightArm};
    const std::vector headOrLimb{Head, LeftArm, RightArm, Legs};
    // id, name, enabled, unlock level, price, place in lists, where it fits
    return {
        {1, Drill, true, 0, 0, 1, {Head, Body, LeftArm, RightArm}},
        {2, Shower, true, 2, 0, 3, headOrArm},
        {3, Hairdryer, true, 6, 0, 7, headOrLimb},
        {4, Gun, true, 3, 0, 4, headOrArm},
        {5, Roller, true, 16, 100, 13, {Legs}},
        {6, Fire, true, 12, 100, 11, headOrArm},
        {7, Claw, true, 0, 0, 2, {LeftArm, RightArm, Legs}},
        {8, Cannon, true, 7, 0, 8, headOrArm},
        {9, Stretch, true, 18, 100, 14, {Legs}},
        {10, Loong, true, 4, 0, 5, headOrLimb},
        {11, Excavator, true, 5, 0, 6, headOrArm},
        {12, Saw, false, 0, 0, 13, headOrArm},
        {13, Guitar, false, 0, 0, 15, headOrArm},
        {14, Hydrant, false, 0, 0, 16, headOrArm},
        {15, Bike, true, 8, 0, 9, {Legs}},
        {16, Pan, true, 10, 0, 10, headOrArm},
        {17, Heel, true, 14, 100, 12, {Legs}},
    };
}

}  // namespace

std::string NameOf(PartObjItem item) {
    constexpr std::string_view kSeparator = ", ";
    std::string_view names = EnumNames(item);
    // Counts through the list in step with the enum, which must start at 0 and have no gaps: for
    // Gun, 4, it drops None, Drill, Shower and Hairdryer first. A value such as 19 runs the list
    // out and comes back as "19".
    for (int id = 0; !names.empty(); ++id) {
        const std::string_view name = names.substr(0, names.find(kSeparator));
        if (id == static_cast<int>(item))
            return std::string(name);
        // The last name has no separator after it, so the min keeps the cut within the text.
        names.remove_prefix(std::min(names.size(), name.size() + kSeparator.size()));
    }
    return std::to_string(static_cast<int>(item));
}

// The columns follow the order of each struct's fields: bolt {3, 0, true, 8} has id 3, price 0, is
// enabled and has unlock level 8.
ConstantData::ConstantData()
    : skins{{1, 0}, {2, 1000}, {3, 1000}, {4, 1000}, {5, 1000}, {6, 1000}}, bolts{{1, 0, true, 0},  {2, 0, true, 4},
                                                                                  {3, 0, true, 8},  {4, 0, true, 12},
                                                                                  {5, 0, true, 16}, {6, 0, true, 20}},
      loginBouns{{1, 0, 150}, {2, 0, 200}, {3, 0, 250}, {4, 0, 300}, {5, 0, 350}, {6, 0, 400}, {7, 0, 500}},
      achievementDatas{
          {1, 10, "achievement_01", 0, 150},  {2, 10, "achievement_02", 0, 150}, {3, 100, "achievement_03", 0, 150},
          {4, 5, "achievement_04", 0, 150},   {5, 20, "achievement_05", 0, 100}, {6, 1, "achievement_06", 0, 200},
          {7, 10, "achievement_07", 0, 150},  {8, 20, "achievement_08", 0, 150}, {9, 1, "achievement_09", 0, 150},
          {10, 20, "achievement_10", 0, 300},
      },
      partDatas(MakePartDatas()) {}

const ConstantData& ConstantData::instance() {
    static const ConstantData tables;
    return tables;
}

const ConstSkinData* ConstantData::GetSkin(int id) const {
    return FindBy(skins, &ConstSkinData::id, id);
}

const ConstSkinData* ConstantData::GetBolt(int id) const {
    return FindBy(bolts, &ConstSkinData::id, id);
}

const ConstLoginBounsData* ConstantData::GetLoginBouns(int day) const {
    return FindBy(loginBouns, &ConstLoginBounsData::day, day);
}

const ConstAchievementData* ConstantData::GetAchievementData(int id) const {
    return FindBy(achievementDatas, &ConstAchievementData::type, id);
}

const ConstPartdata* ConstantData::GetPartData(int itemId) const {
    return FindBy(partDatas, &ConstPartdata::itemId, itemId);
}

}  // namespace ember
