#include "import/dom/segmented_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Numbers = SegmentedList<int>;
constexpr size_t kRoom = Numbers::kSegmentRoom;

// A list over several segments sorts and searches as a vector does, through its cursors.
TEST(SegmentedList, SortsAndSearchesAcrossSegments) {
    Numbers numbers;
    const int count = static_cast<int>(2 * kRoom + 5);
    for (int index = 0; index < count; ++index)
        numbers.push_back((index * 7919) % count);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(count));
    EXPECT_FALSE(std::ranges::is_sorted(numbers));

    std::ranges::sort(numbers);
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_EQ(numbers.front(), 0);
    EXPECT_EQ(numbers.back(), count - 1);
    EXPECT_EQ(numbers[kRoom], static_cast<int>(kRoom));
    const Numbers& view = numbers;
    EXPECT_EQ(*std::ranges::lower_bound(view, static_cast<int>(kRoom) + 3), static_cast<int>(kRoom) + 3);
    EXPECT_EQ(std::accumulate(view.begin(), view.end(), 0L), static_cast<long>(count) * (count - 1) / 2);
    EXPECT_THROW(numbers.at(numbers.size()), std::out_of_range);
}

// Records taken from the front leave the others in place, through segment boundaries and until none is left, after
// which the list fills again from nothing.
TEST(SegmentedList, TakesFromTheFrontWhileOthersStay) {
    SegmentedList<std::unique_ptr<int>> owners;
    owners.reserve(3);
    const size_t count = kRoom + 3;
    for (size_t index = 0; index < count; ++index)
        owners.emplace_back(std::make_unique<int>(static_cast<int>(index)));

    for (size_t taken = 0; taken < count; ++taken) {
        ASSERT_EQ(*owners.front(), static_cast<int>(taken));
        ASSERT_EQ(owners.size(), count - taken);
        owners.pop_front();
    }
    EXPECT_TRUE(owners.empty());
    owners.pop_front();
    owners.emplace_back(std::make_unique<int>(9));
    EXPECT_EQ(owners.size(), 1u);
    EXPECT_EQ(*owners[0], 9);

    SegmentedList<std::unique_ptr<int>> moved = std::move(owners);
    EXPECT_TRUE(owners.empty());
    EXPECT_EQ(*moved.front(), 9);
}

// Taking each record hands them over in order from a front that was partly taken, through segment boundaries, and
// leaves the list empty; a take that throws leaves its record and those after it in the list.
TEST(SegmentedList, TakesEachRecordInTurn) {
    Numbers numbers;
    const int count = static_cast<int>(2 * kRoom + 3);
    for (int index = 0; index < count; ++index)
        numbers.push_back(index);
    numbers.pop_front();

    std::vector<int> taken;
    numbers.TakeEach([&](int number) { taken.push_back(number); });
    EXPECT_TRUE(numbers.empty());
    ASSERT_EQ(taken.size(), static_cast<size_t>(count - 1));
    for (size_t index = 0; index < taken.size(); ++index)
        ASSERT_EQ(taken[index], static_cast<int>(index) + 1);

    for (int index = 0; index < count; ++index)
        numbers.push_back(index);
    const int stop = static_cast<int>(kRoom) + 1;
    const auto stopThere = [&](int number) {
        if (number == stop)
            throw std::runtime_error("stop");
    };
    EXPECT_THROW(numbers.TakeEach(stopThere), std::runtime_error);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(count - stop));
    EXPECT_EQ(numbers.front(), stop);
    EXPECT_EQ(numbers.back(), count - 1);
}

// A walk from record to record, forward from a front that was partly taken, backward, and after jumps, meets each
// record at its place, and what it writes lands in the list.
TEST(SegmentedList, WalksFromRecordToRecordAcrossSegments) {
    Numbers numbers;
    const int count = static_cast<int>(2 * kRoom + 7);
    for (int index = 0; index < count; ++index)
        numbers.push_back(index);
    const int first = static_cast<int>(kRoom) - 2;
    for (int taken = 0; taken < first; ++taken)
        numbers.pop_front();

    int expected = first;
    for (const int number : numbers)
        ASSERT_EQ(number, expected++);
    EXPECT_EQ(expected, count);

    auto cursor = numbers.end();
    for (int number = count - 1; number >= first; --number)
        ASSERT_EQ(*--cursor, number);
    EXPECT_EQ(cursor, numbers.begin());

    cursor += static_cast<int>(kRoom);
    EXPECT_EQ(*cursor, first + static_cast<int>(kRoom));
    EXPECT_EQ(*cursor++, first + static_cast<int>(kRoom));
    EXPECT_EQ(*cursor, first + static_cast<int>(kRoom) + 1);
    EXPECT_EQ(cursor[-3], first + static_cast<int>(kRoom) - 2);

    for (int& number : numbers)
        number = -number;
    EXPECT_EQ(numbers[1], -(first + 1));
    EXPECT_EQ(numbers.back(), -(count - 1));
}

}  // namespace
