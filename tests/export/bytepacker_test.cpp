/*
 * Checks BytePacker's packing of variable-width codes into a ring of bytes, least significant bit
 * first. Complete bytes are written only as full 255-byte blocks, each led by its count byte, and
 * WriteLastBlock writes the remainder. Also checks the BitLength and WordBytes helpers, and the
 * failure state that rejects further codes until InitPacker.
 */
#include "export/bytePacker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plankora {
namespace {

// Widened through unsigned char, so bytes above 127 compare as 128..255 rather than as negative
// chars.
std::vector<int> Bytes(const std::string& s) {
  std::vector<int> v;
  for (unsigned char c : s) v.push_back(c);
  return v;
}

TEST(BytePacker, CodeSequencesPackLeastSignificantBitFirst) {
  struct Case {
    std::vector<std::pair<int, int>> codes;  // code, width
    std::vector<int> bytes;
  };
  const Case cases[] = {
      {{{4, 3}, {1, 3}, {6, 3}, {1, 3}, {5, 3}}, {2, 140, 83}},
      {{{4, 3}, {0, 3}, {6, 3}, {0, 3}, {5, 3}}, {2, 132, 81}},
      {{{4, 3}, {1, 3}, {0, 3}, {6, 3}, {8, 4}, {0, 4}, {5, 4}}, {3, 12, 140, 80}},
      // Only the single bit of a 0 is written; the skipped high bits never reach the file.
      {{{0, 12}}, {1, 0}},
  };
  for (const auto& c : cases) {
    BytePacker p;
    p.InitPacker();
    std::string out;
    for (auto [code, n] : c.codes) {
      // No case fills 255 bytes, so WriteFullBlocks writes nothing here and all output comes from
      // WriteLastBlock.
      ASSERT_TRUE(p.packbytes(code, n));
      p.WriteFullBlocks(out);
    }
    p.WriteLastBlock(out);
    EXPECT_EQ(Bytes(out), c.bytes);
    EXPECT_TRUE(p.Failure.empty());
  }
  BytePacker p;
  p.InitPacker();
  p.packbytes(0, 12);
  EXPECT_EQ(p.BitPos, 12);
  EXPECT_EQ(p.BytePos, 0);
}

TEST(BytePacker, FullBlocksWaitForTwoHundredFiftyFiveBytesAndCrossTheRingEnd) {
  BytePacker p;
  p.InitPacker();
  p.ReadPos = 100;
  // The 300-byte ring holds the values 1..256 starting at index 100 and wrapping past 299.
  for (int i = 0; i < 256; ++i) p.PackRing[(100 + i) % 300] = static_cast<uint8_t>(i + 1);
  std::string out;
  // 354 % 300 = 54: indices 100..299 and 0..53 are 254 bytes, one short of a block.
  p.BytePos = (100 + 254) % 300;  // 254 complete bytes
  p.WriteFullBlocks(out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(p.ReadPos, 100);

  p.BytePos = (100 + 255) % 300;  // 255 complete bytes, running from 100 over 299 to 54
  p.WriteFullBlocks(out);
  ASSERT_EQ(out.size(), 256u);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 255);
  for (int i = 0; i < 255; ++i) EXPECT_EQ(static_cast<unsigned char>(out[1 + i]), i + 1) << i;
  // 100 + 255 wraps to 55; the written bytes are cleared to 0.
  EXPECT_EQ(p.ReadPos, 55);
  EXPECT_EQ(p.PackRing[299], 0);
  EXPECT_EQ(p.PackRing[0], 0);
  EXPECT_EQ(p.PackRing[54], 0);
  EXPECT_EQ(p.PackRing[55], 256 % 256);  // the byte still receiving bits stays

  out.clear();
  p.WriteLastBlock(out);
  // A count of 1 and the byte at 55, which holds 256 % 256 = 0.
  EXPECT_EQ(Bytes(out), (std::vector<int>{1, 0}));
  EXPECT_EQ(p.ReadPos, 56);
}

TEST(BytePacker, BitLengthAndWordBytes) {
  // The number of bits needed to write n; 0 still takes one bit.
  const std::pair<int, int> lengths[] = {{0, 1},     {1, 1},     {2, 2},     {7, 3},    {8, 4},
                                         {2047, 11}, {2048, 12}, {4095, 12}, {4096, 13}, {32767, 15}};
  for (auto [n, bits] : lengths) EXPECT_EQ(BitLength(n), bits) << n;

  // Low byte first: 1728 = 6 · 256 + 192.
  EXPECT_EQ(WordBytes(1728), (std::array<uint8_t, 2>{0xC0, 0x06}));
  EXPECT_EQ(WordBytes(59), (std::array<uint8_t, 2>{59, 0}));
  EXPECT_EQ(WordBytes(300), (std::array<uint8_t, 2>{44, 1}));
  EXPECT_EQ(WordBytes(65536 + 5), (std::array<uint8_t, 2>{5, 0}));  // low 16 bits of a wider number
}

TEST(BytePacker, BrokenRingIsReportedNotWritten) {
  BytePacker p;
  p.InitPacker();
  p.PackRing[0] = 1;  // a bit already there: the ring's state is broken
  EXPECT_FALSE(p.packbytes(1, 3));
  EXPECT_EQ(p.Failure, "error in packbytes, 0 , 1, 1 + 1");
  EXPECT_FALSE(p.packbytes(0, 3));  // nothing more is accepted

  BytePacker q;
  q.InitPacker();
  ASSERT_TRUE(q.packbytes(5, 3));
  EXPECT_FALSE(q.packbytes(8, 3));  // a code wider than its field
  EXPECT_EQ(q.Failure, "error in packbytes, 0 , 3, 5 + 8");
  // InitPacker clears the failure, and a 4-bit field then takes 8.
  q.InitPacker();
  EXPECT_TRUE(q.Failure.empty());
  EXPECT_TRUE(q.packbytes(8, 4));
}

}  // namespace
}  // namespace plankora
