/*
 * Checks an identity number by its form alone and derives the birth date and age from it.
 * CheckIDCard builds on GetBirthDay, whose length test protects the indexing that follows; IsAdult
 * joins GetBirthDay and CalculateAge.
 */
#include "services/compliance/id_card.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/device/device_clock.h"

namespace overcoat {
namespace {

constexpr std::size_t kLength = 18;
constexpr std::size_t kOldLength = 15;
constexpr std::size_t kBirthDayIndex = 6;

// The x between codes stops a match across two neighbours: 45 and 54 written together would
// contain 55, which is not listed.
constexpr std::string_view kProvinces =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x7"
    "1x81x82x91";
// ISO 7064 MOD 11-2.
constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

bool AreDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// Needs 17 leading digits. A weighted sum of 167 leaves 2 when divided by 11, which selects "x";
// an upper-case X is accepted through tolower.
bool HasRightCheckCharacter(std::string_view id) {
    std::size_t sum = 0;
    for (std::size_t index = 0; index < kWeights.size(); ++index) {
        sum += static_cast<std::size_t>(kWeights[index] * (id[index] - '0'));
    }
    return std::tolower(static_cast<unsigned char>(id.back())) ==
           kCheckCharacters[sum % kCheckCharacters.size()];
}

}  // namespace

// The order matters: a wrong length yields an empty date and stops here, and the digit test comes
// before the weighted sum. The first 17 characters are all of an old number, but leave out the
// check character of a new one.
bool IDCardValidation::CheckIDCard(std::string_view id) {
    return DateTime::Parse(AgeChecker::GetBirthDay(id)) &&
           AreDigits(id.substr(0, kWeights.size())) &&
           kProvinces.find(id.substr(0, 2)) != std::string_view::npos &&
           (id.size() == kOldLength || HasRightCheckCharacter(id));
}

std::string AgeChecker::GetBirthDay(std::string_view identityCard) {
    if (identityCard.size() != kLength && identityCard.size() != kOldLength) {
        return {};
    }
    // The old form has a two-digit year: "800203" becomes "19800203" and then "1980-02-03".
    const std::string century = identityCard.size() == kOldLength ? "19" : "";
    const std::string digits = century + std::string(identityCard.substr(kBirthDayIndex));
    return fmt::format("{}-{}-{}", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
}

int AgeChecker::CalculateAge(std::string_view birthDay) {
    if (birthDay.empty()) {
        return 0;
    }
    const auto birth = DateTime::Parse(birthDay);
    if (!birth) {
        throw std::invalid_argument("The birth date is no date");
    }
    const DateTime today = DeviceClock::LocalNow();
    // Pairs compare the month first, then the day. Someone born on 2001-02-03 is 17 on 2019-02-02
    // and 18 a day later.
    const bool birthdayAhead =
        std::pair(today.month, today.day) < std::pair(birth->month, birth->day);
    return today.year - birth->year - (birthdayAhead ? 1 : 0);
}

bool AgeChecker::IsAdult(std::string_view identityCard) {
    return CalculateAge(GetBirthDay(identityCard)) >= kAdultAge;
}

}  // namespace overcoat
