// The LZW code packer of the plans image: variable-width codes go into a ring
// of 300 bytes, least significant bit first, and leave it as GIF data
// sub-blocks (a length byte, then that many bytes; 255 in every block but the
// last). Also the two bytes of a 16-bit number, with which the GIF writer
// writes every single byte and little-endian field of its file.
//
// The packer writes into a byte string that the caller turns into the file;
// it never yields and never ends the program: a broken ring is reported
// through Failure and the caller stops the export.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plankora {

// The two bytes of n's low 16 bits, low then high (300 gives 44, 1).
std::array<uint8_t, 2> WordBytes(long long n);

// Bits needed to write n: 1 for 0 and 1, 4 for 8, 12 for 4095, 13 for 4096.
// Negative n answers 17 (wider than any field the writer packs).
int BitLength(int n);

struct BytePacker {
  static constexpr int RingSize = 300;
  static constexpr int RingBits = RingSize * 8;

  std::array<uint8_t, RingSize> PackRing{};
  int BitPos = 0;   // next bit, 0..2399 round the ring
  int BytePos = 0;  // ring byte of the last bit written (highest set bit of the last code)
  int ReadPos = 0;  // first ring byte not yet written out
  // Empty while the ring is sound; else the message "error in packbytes, ..."
  // and packbytes refuses further codes.
  std::string Failure;

  // All ring bytes 0, the three positions 0, no failure.
  void InitPacker();
  // Appends code as an n-bit field; the bits above its highest set bit are
  // skipped, not written. False (with Failure set) when the field cannot
  // hold the code or a bit lands on a byte that already holds it.
  bool packbytes(int code, int n);
  // Writes every complete 255-byte sub-block the ring holds.
  void WriteFullBlocks(std::string& out);
  // Writes the rest of the ring, up to and including BytePos, as the last
  // sub-block (1 to 255 bytes when called after WriteFullBlocks).
  void WriteLastBlock(std::string& out);
  // Complete bytes waiting to be written (ReadPos up to the byte before BytePos).
  int Pending() const { return ReadPos <= BytePos ? BytePos - ReadPos : RingSize - ReadPos + BytePos; }
};

}  // namespace plankora
