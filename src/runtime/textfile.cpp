#include "runtime/textfile.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "runtime/numbers.h"

namespace plankora {

void LineWriter::Double(double v) { Line(FormatFileDouble(v)); }
void LineWriter::Int(long long v) { Line(FormatFileInt(v)); }
void LineWriter::Flag(bool v) { Line(FormatFileFlag(v)); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return SplitLines(ss.str());
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::random_device rd;
  fs::path tmp = path;
  tmp += ".tmp" + std::to_string(rd() % 1000000);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> LineReader::Text() {
  if (AtEnd()) return std::nullopt;
  return lines_[pos_++];
}

std::optional<double> LineReader::Double() {
  if (AtEnd()) return std::nullopt;
  return ParseNumber(lines_[pos_++]);
}

std::optional<int> LineReader::Int() {
  auto v = Double();
  if (!v) return std::nullopt;
  auto r = RoundToInt16(*v);
  if (!r) return std::nullopt;
  return *r;
}

std::optional<int> LineReader::Rounded() { return Int(); }

std::optional<bool> LineReader::Flag() {
  if (AtEnd()) return std::nullopt;
  return LeadingNumber(lines_[pos_++]) != 0.0;
}

}  // namespace plankora
