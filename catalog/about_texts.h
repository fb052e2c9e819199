#pragma once
// The maker's texts of both About boxes (entries 211 to 214), fixed when the build is
// configured rather than written into the source.
#include <string_view>

namespace catalog::texts {

struct AboutTexts {
    std::u16string_view makerName;
    std::u16string_view makerTag;
    std::u16string_view contactEmail;
    std::u16string_view copyrightNote;
};

const AboutTexts& aboutTexts();

}  // namespace catalog::texts
