#pragma once

#include "shell/ConstantData.h"

namespace ember {

/// Item ids by body part; 0 is none.
struct AssemblerData {
    int head = 0;
    int body = 0;
    int leftArm = 0;
    int rightArm = 0;
    int leftLeg = 0;
    int rightLeg = 0;
    int legs = 0;

    void SetPart(BodyPart bodyPart, int itemId);
};

/// What an assembler shows.
struct AssemblerViewdata {
    int head = 0;
    int body = 0;
    int leftArm = 0;
    int rightArm = 0;
    int legs = 0;

    static AssemblerViewdata AssemblerDat2ViewData(const AssemblerData& data) {
        return {data.head, data.body, data.leftArm, data.rightArm, data.legs};
    }

    int GetItemId(BodyPart bodyPart) const;
    void SetItemId(BodyPart bodyPart, int itemId);
};

/// A player's state of one row of the table of parts.
struct PartData {
    int count = 0;
    bool unlock = false;
    bool putOn = false;
    ConstPartdata temp;
    bool have = false;

    int itemId() const { return temp.itemId; }
    PartObjItem name() const { return temp.name; }
    const std::vector<BodyPart>& fitParts() const { return temp.fitParts; }
    int price() const { return temp.price; }
};

}  // namespace ember
