#pragma once

#include <string>
#include <vector>

namespace ember {

template <class T>
class Fields;

/// A choice among the fonts installed on the machine.
class Font {
public:
    struct Face {
        std::string family;
        bool bold = true;
        float thicken = 0;  ///< Added to each side of a stroke, as a share of the font size.

        static void Describe(Fields<Face>& fields);
    };

    /// A character comes from the first of these that is installed and has it, and failing that from any font.
    std::vector<Face> faces;

    static void Describe(Fields<Font>& fields);
};

}  // namespace ember
