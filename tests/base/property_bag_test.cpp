/*
 * Checks which references a property bag holds on the texts and objects put into it, by reading
 * the counts in the headers of the shared blocks before and after the bag goes.
 */
#include "base/objects/property_bag.h"

#include <gtest/gtest.h>

#include "base/objects/shared_block.h"
#include "nvo/shared_block_header.h"

namespace {

constexpr uint32_t kNumber = 0xE0000001;
constexpr uint32_t kText = 0xF0000002;
constexpr uint32_t kObject = 0xB0000003;

// The object lies in the second group.
constexpr nvo::KPropertyBag::Key kKeys[] = {{kNumber},    {kText},      {0xE0000004}, {0xE0000005}, {0xE0000006},
                                            {0xE0000007}, {0xE0000008}, {0xE0000009}, {kObject}};
constexpr nvo::KPropertyBag::Descriptor kDescriptor{std::size(kKeys), kKeys};

TEST(PropertyBag, HoldsItsTextsAndObjectsUntilItGoes) {
    const SharedWString text(AllocSharedWString(2, u"ab"));
    const auto address = [](const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); };
    const auto references = [](const void* block) { return SharedBlockHeader::Of(block).references.load(); };
    PropertyBagPair bags{nvo::KPropertyBag::Create(kDescriptor), nvo::KPropertyBag::Create(kDescriptor)};

    // A key that the descriptor does not list is refused.
    EXPECT_FALSE(bags.first->Set(0xE00000FF, 1));
    bags.first->Set(kNumber, 0);
    bags.first->Set(kText, address(text.get()));
    // Setting the same text again must not add a reference: the count below is 2, one for the
    // variable and one for the bag.
    bags.first->Set(kText, address(text.get()));
    EXPECT_EQ(bags.first->Find(kObject), std::nullopt);
    bags.first->Set(kObject, address(bags.second.Get()));
    // A zero that was set is found as zero; a listed key that was never set gives no value.
    EXPECT_EQ(bags.first->Find(kNumber), 0u);
    EXPECT_EQ(bags.first->Find(0xE0000004), std::nullopt);
    EXPECT_EQ(references(text.get()), 2u);
    EXPECT_EQ(references(bags.second.Get()), 2u);

    // The bag gives back both references as it goes, leaving those held by the test.
    bags.first.Reset();
    EXPECT_EQ(references(text.get()), 1u);
    EXPECT_EQ(references(bags.second.Get()), 1u);
}

}  // namespace
