/*
 * Checks the value and container types that share or own memory: strings, counted blocks, variants
 * and a vector used through its interface.
 */
#include <gmock/gmock.h>

#include "base/objects/shared_block.h"
#include "base/objects/vector_imp.h"
#include "base/values/variant_values.h"
#include "support/wide_text.h"

namespace {

using testing::ElementsAre;

TEST(WsString, ACopyIsNotChangedWithItsSource) {
    WsString text = u"a";
    const WsString copy = text;
    text += text;
    EXPECT_EQ(text, u"aa");
    EXPECT_EQ(copy, u"a");
    EXPECT_TRUE(WsString(u"").IsEmpty());
}

TEST(SharedBlock, LivesUntilItsLastRelease) {
    // The wide pointer owns the first reference, so the pair of calls below must leave the block
    // alive. Of "abc" the first 2 characters are taken; with the terminator that makes 3 * 2 = 6
    // bytes.
    const SharedWString text(AllocSharedWString(2, u"abc"));
    AddRefSharedBlock(text.get());
    ReleaseSharedBlock(text.get());
    EXPECT_EQ(ViewOf(text.get()), u"ab");
    EXPECT_EQ(SharedBlockSize(text.get()), 6U);
    EXPECT_EQ(SharedWString(AllocSharedWString(0, u"a")), SharedWString(AllocSharedWString(0, nullptr)));
}

TEST(VariantValues, WhatDoesNotConvertIsZero) {
    Variant fifty(u"50"), word(u"word");
    VARIANT reference{.vt = VT_BYREF | VT_VARIANT, .pvarVal = &fifty};
    // 50 percent is half of 65536 in 16.16 fixed point.
    EXPECT_EQ(VariantPercentToFixed(&reference), 32768);
    EXPECT_EQ(VariantToInt(&word), 0);
    EXPECT_EQ(VariantHolder(&word).ToInt(7), 7);
    reference.pvarVal = nullptr;
    EXPECT_FALSE(VariantHolder(&reference).IsNull());
    EXPECT_TRUE(VariantHolder(nullptr).IsNull());
}

TEST(PointerVector, WorksThroughItsInterface) {
    alg::vector_imp<int> first, second;
    alg::vector_i<int>& list = first;
    const int values[] = {1, 2, 3};
    list.PopBack();
    list.Assign(values, values + 3);
    second.Assign(list);
    EXPECT_TRUE(list.Equals(second) && !list.Less(second));
    list.PopBack();
    EXPECT_TRUE(list.Less(second));
    EXPECT_THROW(list.At(2), std::out_of_range);

    // The inner call gives {1, 9, 2} and returns the place of the 9; the outer one puts two 8s
    // before it, giving {1, 8, 8, 9, 2}.
    list.Insert(list.Insert(list.Begin() + 1, 9), 2, 8);
    EXPECT_EQ(*list.Erase(list.Begin()), 8);
    list.Swap(second);
    EXPECT_THAT(std::vector(first.begin(), first.end()), ElementsAre(1, 2, 3));
    EXPECT_THAT(std::vector(second.begin(), second.end()), ElementsAre(8, 8, 9, 2));
}

}  // namespace
