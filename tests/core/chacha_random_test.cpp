/*
 * Holds the ChaCha20 block functions to one another in a chain, then tests the random service. The
 * four-block call is compared with a reference vector, the eight-block call with two calls of
 * four, the in-order eight with the interleaved eight, and the in-order sixteen with two in-order
 * eights. A wider function is thus only as well proven as the narrower one before it. The service
 * tests feed it a scripted source as its seed, so the values spent on keying can be counted or
 * made to fail.
 */
#include <gtest/gtest.h>

#include <set>

#include "random/chacha_random_service.h"
#include "scripted_random.h"

using namespace leadercore;

TEST(ChaCha20, BlockFunctionMatchesTheReferenceVector) {
    std::uint32_t key[8];
    // Packs the key bytes 00 to 1f little-endian, four to a word: i = 1 gives 0x07060504.
    for (std::uint32_t i = 0; i < 8; ++i)
        key[i] = (4 * i) | (4 * i + 1) << 8 | (4 * i + 2) << 16 | (4 * i + 3) << 24;
    const std::uint32_t nonce[3] = {0x09000000u, 0x4a000000u, 0};
    std::uint32_t out[64];
    chacha20FourBlocks(key, 1, nonce, out);
    const std::uint32_t expected[16] = {0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3,
                                        0xc7f4d1c7, 0x0368c033, 0x9aaa2204, 0x4e6cd4c3,
                                        0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
                                        0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2};
    // The output is interleaved, with the four blocks' copies of a word side by side, so block 0
    // is every fourth value.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(out[4 * i], expected[i]) << "word " << i;  // block at counter 1
    EXPECT_NE(out[1], out[0]);  // the other lanes are the following counters
}

TEST(ChaCha20, EightBlocksAreTheWordsOfTwoCallsOfFour) {
    const std::uint32_t key[8] = {0xdeadbeef, 1, 2, 3, 4, 5, 6, 0xffffffff};
    const std::uint32_t nonce[3] = {7, 8, 9};
    // A counter near the top, so the lanes' counters wrap as the block function's do.
    const std::uint32_t counter = 0xfffffffc;
    std::uint32_t eight[kChaChaWideWords];
    chacha20EightBlocks(key, counter, nonce, eight);
    std::uint32_t four[2][kChaChaWordsPerCall];
    chacha20FourBlocks(key, counter, nonce, four[0]);
    // The sum wraps to 0, so this call covers counters 0 to 3, which are blocks 4 to 7 of the wide
    // call.
    chacha20FourBlocks(key, counter + kChaChaBlocksPerCall, nonce, four[1]);
    // Word 2 of block 5, for example, is eight[21] and four[1][9].
    for (int word = 0; word < kChaChaWordsPerBlock; ++word)
        for (int block = 0; block < kChaChaWideBlocks; ++block)
            EXPECT_EQ(eight[kChaChaWideBlocks * word + block],
                      four[block / kChaChaBlocksPerCall]
                          [kChaChaBlocksPerCall * word + block % kChaChaBlocksPerCall])
                << "word " << word << " of block " << block;
}

// The key and nonce of the tests of the blocks' order.
constexpr std::uint32_t kOrderKey[8] = {0x01234567, 0x89abcdef, 2, 3, 4, 5, 6, 0x80000000};
constexpr std::uint32_t kOrderNonce[3] = {0xffffffff, 0, 0x5a5a5a5a};

TEST(ChaCha20, EightBlocksInOrderAreTheInterleavedWordsBlockByBlock) {
    // Every lane's words differ, so a word put in the wrong block or place shows.
    for (const std::uint32_t counter : {0u, 9u, 0xfffffffbu}) {
        std::uint32_t interleaved[kChaChaWideWords];
        chacha20EightBlocks(kOrderKey, counter, kOrderNonce, interleaved);
        std::uint32_t inOrder[kChaChaWideWords];
        chacha20EightBlocksInOrder(kOrderKey, counter, kOrderNonce, inOrder);
        // Word 2 of block 5 moves from interleaved[21] to inOrder[82]. With the last counter that
        // block is the first after the wrap, at counter 0.
        for (int block = 0; block < kChaChaWideBlocks; ++block)
            for (int word = 0; word < kChaChaWordsPerBlock; ++word)
                EXPECT_EQ(inOrder[kChaChaWordsPerBlock * block + word],
                          interleaved[kChaChaWideBlocks * word + block])
                    << "counter " << counter << ", word " << word << " of block " << block;
    }
}

TEST(ChaCha20, SixteenBlocksInOrderAreTwoCallsOfEight) {
    // The last counter wraps within the sixteen blocks.
    for (const std::uint32_t counter : {0u, 9u, 0xfffffff7u}) {
        std::uint32_t sixteen[kChaChaStreamWords];
        chacha20SixteenBlocksInOrder(kOrderKey, counter, kOrderNonce, sixteen);
        std::uint32_t eight[kChaChaStreamWords];
        chacha20EightBlocksInOrder(kOrderKey, counter, kOrderNonce, eight);
        // From 0xfffffff7 this second call starts at 0xffffffff, so the wrap falls between its
        // first two blocks.
        chacha20EightBlocksInOrder(kOrderKey, counter + kChaChaWideBlocks, kOrderNonce,
                                   eight + kChaChaWideWords);
        for (int word = 0; word < kChaChaStreamWords; ++word)
            EXPECT_EQ(sixteen[word], eight[word]) << "counter " << counter << ", word " << word;
    }
}

TEST(ChaChaRandomService, IsKeyedFromTheSeedAndNeverRepeatsTheKeyWords) {
    ScriptedRandom seed;
    seed.draws = {1, 2, 3, 4, 5, 6, 7, 8};
    ChaChaRandomService stream(seed);
    std::set<std::uint32_t> seen;
    std::uint32_t value = 0;
    // These draws come to 400000 bytes, short of the mebibyte, so the eight seed values must
    // suffice.
    for (int i = 0; i < 100000; ++i) {
        ASSERT_TRUE(stream.draw32(value));
        seen.insert(value);
    }
    // Passes with up to nine repeats; about one is expected among 100000 random 32-bit values.
    EXPECT_GT(seen.size(), 99990u);  // 32-bit values: a handful of collisions at most
    EXPECT_EQ(seed.drawsTaken, 8);   // one key until a mebibyte has gone out

    ScriptedRandom sameSeed;
    sameSeed.draws = {1, 2, 3, 4, 5, 6, 7, 8};
    ChaChaRandomService again(sameSeed);
    std::uint32_t first = 0;
    ASSERT_TRUE(again.draw32(first));
    EXPECT_NE(first, 0u);
}

TEST(ChaChaRandomService, GivesNothingWithoutASeed) {
    // With no draws scripted the seed fails at once, and both ways of drawing must report it.
    ScriptedRandom broken;
    broken.failWhenEmpty = true;
    ChaChaRandomService stream(broken);
    std::uint32_t value = 0;
    EXPECT_FALSE(stream.draw32(value));
    EXPECT_FALSE(stream.device32(value));
}
