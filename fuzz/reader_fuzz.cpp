// Fuzz target: bytes read in pieces of random sizes give the same lines as the same bytes read whole.
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "MemorySource.h"
#include "numberlist/TextReader.h"

namespace {

std::vector<std::string> ReadAll(trelbin::TByteSource& source, std::size_t chunk) {
  trelbin::TTextReader reader(source, chunk);
  std::vector<std::string> lines;
  while (!reader.Eof()) lines.push_back(reader.ReadLine());
  return lines;
}

// Hands out pieces whose sizes a seeded generator picks.
class TRandomPieces : public trelbin::test::TMemorySource {
 public:
  TRandomPieces(std::string bytes, std::uint32_t seed) : TMemorySource(std::move(bytes)), rng_(seed) {}
  std::size_t Read(char* buffer, std::size_t max) override {
    return TMemorySource::Read(buffer, std::min<std::size_t>(max, 1 + rng_() % 9));
  }

 private:
  std::minstd_rand rng_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes pick the reader's chunk size and the pieces' sizes.
  const std::size_t chunk = 1 + data[0] % 16;
  const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

  trelbin::test::TMemorySource whole(bytes);
  const auto expected = ReadAll(whole, bytes.size() + 1);

  TRandomPieces pieces(bytes, data[1]);
  if (ReadAll(pieces, chunk) != expected) std::abort();
  // The size the source tells is only a hint: true, or as of a file that grew or shrank.
  TRandomPieces sized(bytes, data[1]);
  sized.SayItsSize(data[1] % 2 ? bytes.size() : bytes.size() / (data[1] % 4 + 1) + data[1] % 7);
  if (ReadAll(sized, chunk) != expected) std::abort();
  return 0;
}
