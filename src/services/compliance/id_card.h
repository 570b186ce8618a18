#pragma once

#include <string>
#include <string_view>

namespace overcoat {

/// The checks on a resident identity number (GB 11643-1999) that need no server.
class IDCardValidation {
public:
    /// 18 characters that end in a check character, or the older 15 without one.
    static bool CheckIDCard(std::string_view id);
};

/// Ages from identity numbers, by the device's date.
class AgeChecker {
public:
    static constexpr int kAdultAge = 18;

    /// As "2001-02-03"; empty unless the number has 18 or 15 characters.
    static std::string GetBirthDay(std::string_view identityCard);
    /// 0 for an empty text; throws for any other that is no date.
    static int CalculateAge(std::string_view birthDay);
    static bool IsAdult(std::string_view identityCard);
};

}  // namespace overcoat
