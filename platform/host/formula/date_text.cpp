#include "host/formula/date_text.h"

#include <chrono>

#include "host/text.h"

namespace host {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kFirstShortYear = 30;  // "30" is 1930 and "29" is 2029
constexpr double kSecondsPerDay = 86400;

struct Date {
    int serial = 0;
    bool isIso = false;
};

struct Time {
    int seconds = 0;
    bool hasSeconds = false;
    bool hasAmPm = false;
};

std::optional<int> SerialOf(int year, int month, int day) {
    namespace chrono = std::chrono;
    if (year < kFirstYear || month < 1 || day < 1)
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    // Spreadsheets count a 29 February 1900, which never was.
    const bool beforeLeapDay = year == kFirstYear && month <= 2;
    const chrono::sys_days dayZero = chrono::year(kFirstYear - 1) / chrono::December / (beforeLeapDay ? 31 : 30);
    return static_cast<int>((chrono::sys_days(date) - dayZero).count());
}

std::optional<Date> ReadIsoDate(Scanner& scanner) {
    const int year = scanner.TakeNumber(4, 4);
    const char16_t separator = scanner.Rest().starts_with(u'/') ? u'/' : u'-';
    const int month = scanner.Take(separator) ? scanner.TakeNumber(1, 2) : -1;
    const int day = scanner.Take(separator) ? scanner.TakeNumber(1, 2) : -1;
    const std::optional<int> serial = SerialOf(year, month, day);
    return serial ? std::optional(Date{*serial, true}) : std::nullopt;
}

std::optional<Date> ReadUsDate(Scanner& scanner) {
    const int month = scanner.TakeNumber(1, 2);
    const int day = scanner.Take(u'/') ? scanner.TakeNumber(1, 2) : -1;
    if (!scanner.Take(u'/'))
        return std::nullopt;
    const bool isShortYear = Scanner(scanner).TakeDigits().size() == 2;
    int year = scanner.TakeNumber(isShortYear ? 2 : 4, 4);
    if (isShortYear)
        year += year < kFirstShortYear ? kFirstYear + 100 : kFirstYear;
    const std::optional<int> serial = SerialOf(year, month, day);
    return serial ? std::optional(Date{*serial, false}) : std::nullopt;
}

// The time must end the text.
std::optional<Time> ReadTime(Scanner scanner) {
    Time time;
    int hour = scanner.TakeNumber(1, 2);
    const int minute = scanner.Take(u':') ? scanner.TakeNumber(2, 2) : -1;
    time.hasSeconds = scanner.Take(u':');
    const int second = time.hasSeconds ? scanner.TakeNumber(2, 2) : 0;
    if (!scanner.AtEnd()) {
        scanner.Take(u' ');
        const bool afternoon = EqualsIgnoringCase(scanner.Rest(), u"PM");
        if (hour < 1 || hour > 12 || !(afternoon || EqualsIgnoringCase(scanner.Rest(), u"AM")))
            return std::nullopt;
        hour = hour % 12 + (afternoon ? 12 : 0);
        time.hasAmPm = true;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    time.seconds = (hour * 60 + minute) * 60 + second;
    return time;
}

ImpliedFormat FormatOf(const Time& time) {
    if (time.hasAmPm)
        return time.hasSeconds ? ImpliedFormat::SecondsAmPm : ImpliedFormat::MinutesAmPm;
    return time.hasSeconds ? ImpliedFormat::Seconds : ImpliedFormat::Minutes;
}

ImpliedFormat FormatOf(const Date& date, const Time& time) {
    if (date.isIso)
        return time.hasSeconds ? ImpliedFormat::IsoDateSeconds : ImpliedFormat::IsoDateMinutes;
    return time.hasSeconds ? ImpliedFormat::UsDateSeconds : ImpliedFormat::UsDateMinutes;
}

}  // namespace

std::optional<Constant> RecogniseDateOrTime(std::u16string_view text) {
    Scanner scanner(text);
    if (const std::optional<Time> time = ReadTime(scanner))
        return Constant{ConstantType::Number, time->seconds / kSecondsPerDay, FormatOf(*time)};

    const bool startsWithYear = Scanner(text).TakeDigits().size() == 4;
    const std::optional<Date> date = startsWithYear ? ReadIsoDate(scanner) : ReadUsDate(scanner);
    if (!date)
        return std::nullopt;
    const auto day = static_cast<double>(date->serial);
    if (scanner.AtEnd())
        return Constant{ConstantType::Number, day, date->isIso ? ImpliedFormat::IsoDate : ImpliedFormat::UsDate};

    const bool separated = scanner.Take(u' ') || (date->isIso && scanner.Take(u'T'));
    const std::optional<Time> time = separated ? ReadTime(scanner) : std::nullopt;
    if (!time)
        return std::nullopt;
    return Constant{ConstantType::Number, day + time->seconds / kSecondsPerDay, FormatOf(*date, *time)};
}

}  // namespace host
