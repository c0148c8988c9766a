/*
 * Creates, clones and destroys tokens in an order that mixes old and new blocks, then checks that
 * the surviving values are intact. A smart pointer with its own deleter owns each token, so
 * dropping the pointer is what gives a block back.
 */
#include "nvo/tokens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Destroy {
    void operator()(ExecToken* token) const { DestroyExecToken(token); }
};
using Token = std::unique_ptr<ExecToken, Destroy>;

Token StringToken(const std::u16string& text) {
    ExecToken* token = nullptr;
    EXPECT_EQ(CreateStrToken(text.c_str(), &token), S_OK);
    return Token(token);
}

// Blocks are reused from token to token: each text, short or long, must keep its own room while the others come and go.
TEST(Tokens, TextsOfEveryLengthKeepTheirOwnBlocks) {
    std::vector<std::pair<Token, std::u16string>> tokens;
    for (int round = 0; round < 3; ++round) {
        for (size_t length = 0; length <= 40; ++length) {
            // The letter shifts with length and round, so a text that was overwritten by a
            // neighbour shows it.
            const std::u16string text(length, static_cast<char16_t>(u'a' + (length + round) % 26));
            tokens.emplace_back(StringToken(text), text);
            ExecToken* copy = nullptr;
            EXPECT_EQ(CloneExecToken(tokens.back().first.get(), &copy), S_OK);
            tokens.emplace_back(Token(copy), text);
        }
        // The start moves with the round because the erasing below shifts the positions: new
        // originals begin at 0, 41 and 62. In each round these are destroyed and their copies live
        // on, so a copy that leaned on its original would fail at the end.
        for (size_t at = round; at < tokens.size(); at += 2)
            tokens[at].first.reset();
        std::erase_if(tokens, [](const auto& token) { return !token.first; });
    }
    for (const auto& [token, text] : tokens)
        EXPECT_EQ(msrGetStringResourceValue(token->string), text);

    ExecToken* number = nullptr;
    ASSERT_EQ(CreateDblToken(0.5, &number), S_OK);
    ExecToken* copy = nullptr;
    // The temporary owner destroys the original when this statement ends, before the copy is read.
    ASSERT_EQ(CloneExecToken(Token(number).get(), &copy), S_OK);
    EXPECT_EQ(Token(copy)->number, 0.5);
    EXPECT_EQ(DestroyExecToken(nullptr), S_OK);
}

}  // namespace
