#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "random/chacha_stream.h"
#include "random/seeded_random.h"

using namespace leadercore;

namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;
constexpr int kByteBits = 8;
constexpr int kBytesPerWord = 4;
constexpr int kDigestWords = 1 << 16;  // 256 KiB: many refills, past every counter seam
constexpr std::uint64_t kInOrderStream = std::numeric_limits<std::uint64_t>::max();

std::vector<std::uint32_t> take(RandomService& service, int count) {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(count));
    for (std::uint32_t& word : words) EXPECT_TRUE(service.draw32(word));
    return words;
}

// FNV-1a over the words as little-endian bytes: the digest of the bytes a seeded stream
// gives, whatever the byte order of the machine.
std::uint64_t digest(const std::vector<std::uint32_t>& words) {
    std::uint64_t hash = kFnvOffset;
    for (std::uint32_t word : words)
        for (int i = 0; i < kBytesPerWord; ++i) {
            hash ^= (word >> (kByteBits * i)) & 0xFFu;
            hash *= kFnvPrime;
        }
    return hash;
}

}  // namespace

TEST(ChaChaStream, HandsOutTheKeyStreamOfTheReferenceVector) {
    // ChaCha20's published block test: key bytes 00..1f, nonce 00 00 00 09 00 00 00 4a
    // 00 00 00 00, counter 1. The stream number fills the first two nonce words and the
    // counter starts at 0, so the reference block is the stream's second block.
    StreamKey key{};
    for (std::uint32_t i = 0; i < key.size(); ++i)
        key[i] = (4 * i) | (4 * i + 1) << 8 | (4 * i + 2) << 16 | (4 * i + 3) << 24;
    ChaChaStream stream(key, 0x4a00000009000000u);
    const std::vector<std::uint32_t> words = take(stream, 2 * kChaChaWordsPerBlock);
    const std::vector<std::uint32_t> expected = {0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3,
                                                 0xc7f4d1c7, 0x0368c033, 0x9aaa2204, 0x4e6cd4c3,
                                                 0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
                                                 0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2};
    EXPECT_EQ(std::vector<std::uint32_t>(words.begin() + kChaChaWordsPerBlock, words.end()),
              expected);
}

struct SeedCase {
    const char* name;
    std::uint64_t seed;
    std::uint32_t firstWord;
    std::uint64_t digest;  // of the first kDigestWords values of the seed's in-order stream
};

void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.name << " (seed " << c.seed << ")";
}

class SeededStream : public ::testing::TestWithParam<SeedCase> {};

// A seed gives these values on every platform; they were checked against an independent
// ChaCha20 written from its definition.
TEST_P(SeededStream, GivesTheRecordedValues) {
    SeededRandom random(GetParam().seed);
    const std::vector<std::uint32_t> words = take(random, kDigestWords);
    EXPECT_EQ(words.front(), GetParam().firstWord);
    EXPECT_EQ(digest(words), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeededStream,
    ::testing::Values(SeedCase{"Zero", 0, 0xadcc4586u, 0x5834402643683518u},
                      SeedCase{"One", 1, 0x241ca825u, 0x83b26d0b4a219acau},
                      SeedCase{"FirstLeaderId", 590000, 0x6021a912u, 0xf2a6cb12a333a718u},
                      SeedCase{"Largest", 0xFFFFFFFFFFFFFFFFu, 0x5d4d27a6u, 0x6ac44d73caf08a7eu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeededRandom, RunKeyIsTheSeedsKeyAndInOrderValuesComeFromAStreamOfIt) {
    constexpr std::uint64_t kSeed = 0x0123456789abcdefu;
    SeededRandom random(kSeed);
    StreamKey key{};
    ASSERT_TRUE(random.runKey(key));
    EXPECT_EQ(key, streamKeyFromSeed(kSeed));
    EXPECT_EQ(key[0], 0x89abcdefu);
    EXPECT_EQ(key[1], 0x01234567u);

    ChaChaStream inOrder(key, kInOrderStream);
    EXPECT_EQ(take(random, kChaChaWordsPerCall + 1), take(inOrder, kChaChaWordsPerCall + 1));
}

TEST(ChaChaStream, SelectStartsTheNumberedStreamAgainAndNumbersDiffer) {
    const StreamKey key = streamKeyFromSeed(7);
    ChaChaStream stream(key, 3);
    const std::vector<std::uint32_t> three = take(stream, kChaChaWordsPerCall + 5);
    stream.select(4);
    const std::vector<std::uint32_t> four = take(stream, kChaChaWordsPerCall + 5);
    stream.select(3);
    EXPECT_EQ(take(stream, kChaChaWordsPerCall + 5), three);
    EXPECT_NE(four, three);
}

TEST(ChaChaStream, BothDoorsShareOneSequence) {
    const StreamKey key = streamKeyFromSeed(11);
    ChaChaStream alone(key, 0);
    const std::vector<std::uint32_t> expected = take(alone, 4);
    ChaChaStream mixed(key, 0);
    std::uint32_t a = 0, b = 0, c = 0, d = 0;
    EXPECT_TRUE(mixed.draw32(a));
    EXPECT_TRUE(mixed.device32(b));
    EXPECT_TRUE(mixed.device32(c));
    EXPECT_TRUE(mixed.draw32(d));
    EXPECT_EQ((std::vector<std::uint32_t>{a, b, c, d}), expected);
}

TEST(ChaChaStream, ARandomSourceDrawsItsValuesInBulkInTheStreamsOrder) {
    const StreamKey key = streamKeyFromSeed(13);
    constexpr int kValues = 3 * kChaChaWideWords + 7;  // past several refills
    ChaChaStream alone(key, 5);
    const std::vector<std::uint32_t> expected = take(alone, kValues);

    ChaChaStream stream(key, 5);
    RandomSource random(stream, [] { ADD_FAILURE() << "a stream never fails"; });
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < kValues; ++i) {
        bool failed = false;
        drawn.push_back(i % 3 == 0 ? random.deviceValue(&failed) : random.draw());
        EXPECT_FALSE(failed);
    }
    EXPECT_EQ(drawn, expected);

    // After the stream starts over, values taken before are not drawn.
    stream.select(5);
    random.dropTakenValues();
    EXPECT_EQ(random.draw(), expected[0]);
}
