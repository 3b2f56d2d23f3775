/*
 * Packs variable-width codes bit by bit into the 300-byte ring and drains it as GIF sub-blocks.
 * packbytes advances BitPos and leaves in BytePos the byte of the last bit it handled.
 * WriteFullBlocks then emits 255-byte blocks from ReadPos, and WriteLastBlock flushes the rest,
 * including BytePos itself. InitPacker must run first, and a Failure stays until the next
 * InitPacker.
 */
#include "export/bytePacker.h"

#include <bit>

namespace plankora {

std::array<uint8_t, 2> WordBytes(long long n) {
  // Going through unsigned first keeps negative n well defined: -1 keeps 0xFFFF and gives bytes
  // 255, 255.
  auto w = static_cast<uint16_t>(static_cast<unsigned long long>(n) & 0xFFFFu);
  return {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)};
}

int BitLength(int n) {
  if (n < 0) return 17;
  if (n == 0) return 1;
  return static_cast<int>(std::bit_width(static_cast<unsigned>(n)));
}

void BytePacker::InitPacker() {
  PackRing.fill(0);
  BitPos = BytePos = ReadPos = 0;
  Failure.clear();
}

bool BytePacker::packbytes(int code, int n) {
  if (!Failure.empty()) return false;
  int count = BitLength(code);
  if (count > n) {
    Failure = "error in packbytes, " + std::to_string(BytePos) + " , " + std::to_string(BitPos) + ", " +
              std::to_string(PackRing[BytePos]) + " + " + std::to_string(1 << (BitPos % 8));
    return false;
  }
  for (int i = 0; i < count; ++i) {
    BytePos = BitPos >> 3;
    // The byte ahead of the bit being written is cleared, so bits left from the previous lap round
    // the ring cannot collide with this code.
    PackRing[(BytePos + 1) % RingSize] = 0;
    int off = BitPos - 8 * BytePos;
    BitPos = (BitPos + 1) % RingBits;
    if (code & 1) {
      int bit = 1 << off;
      if (PackRing[BytePos] & bit) {
        Failure = "error in packbytes, " + std::to_string(BytePos) + " , " + std::to_string(BitPos) + ", " +
                  std::to_string(PackRing[BytePos]) + " + " + std::to_string(bit);
        return false;
      }
      PackRing[BytePos] = static_cast<uint8_t>(PackRing[BytePos] | bit);
    }
    code >>= 1;
  }
  // The unwritten high bits still advance BitPos, so the next code starts n bits after this one
  // did: code 5 in a 9-bit field writes 3 bits and skips 6.
  BitPos = (BitPos + n - count) % RingBits;
  return true;
}

void BytePacker::WriteFullBlocks(std::string& out) {
  while (Pending() >= 255) {
    out.push_back(static_cast<char>(255));
    for (int i = 0; i < 255; ++i) {
      out.push_back(static_cast<char>(PackRing[ReadPos]));
      PackRing[ReadPos] = 0;
      ReadPos = (ReadPos + 1) % RingSize;
    }
  }
}

void BytePacker::WriteLastBlock(std::string& out) {
  int n = Pending() + 1;
  out.push_back(static_cast<char>(WordBytes(n)[0]));
  for (int i = 0; i < n; ++i) {
    out.push_back(static_cast<char>(PackRing[ReadPos]));
    PackRing[ReadPos] = 0;
    ReadPos = (ReadPos + 1) % RingSize;
  }
}

}  // namespace plankora
