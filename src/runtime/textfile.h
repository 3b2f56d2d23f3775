// Line-by-line text files: written with CR LF, read with CR LF or LF.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plankora {

// Collects the lines of a file to be written in one pass.
class LineWriter {
 public:
  void Line(std::string_view text) { out_.append(text); out_.append("\r\n"); }
  void Double(double v);
  void Int(long long v);
  void Flag(bool v);
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

// Reads a whole file into lines (without their line ends). A final line
// without a line end counts; an empty file has no lines. nullopt when the
// file cannot be opened or read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);
std::vector<std::string> SplitLines(std::string_view text);

// Writes the bytes to a temporary file beside `path`, flushes it to disk and
// renames it over `path`, so a failed write never destroys the previous file.
// A symbolic link is followed to the file it names; the new file keeps the
// old one's mode. A file that is not writable is refused. False on any
// failure (the target is then unchanged); `why`, when given, then gets the
// system's text for the step that failed ("Permission denied", "No space
// left on device").
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr);

// Whether two paths name one file: the same existing file however reached
// (links, "." and ".." followed), or, for a file not there yet, the same place
// once resolved. An empty path names no file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The text of a file as `make` builds it, or nullopt when a number printed
// into it through the runtime's number formats was not finite (a NaN or an
// infinity, which no reader takes back): such a text is never written.
std::optional<std::string> FiniteText(const std::function<std::string()>& make);
// Why a writer refused a text that FiniteText turned down, for its message.
inline constexpr const char* kNotFiniteReason = "the design gives a number that is not finite";
// Why a writer's file was not written when WriteFileAtomic failed, for its
// message: "the file cannot be written: " and the system's text.
std::string CannotWriteReason(const std::string& why);
// The message of a writer that says what Save says: "Failed to save to the
// file: '", the path, "' (", the reason and ")".
std::string FailedToSaveText(const std::string& path, const std::string& reason);

// Reads the lines of a file one by one, as the readers of the program's own
// files do; each accessor reports failure instead of reading past the end.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool AtEnd() const { return pos_ >= lines_.size(); }
  size_t Position() const { return pos_; }
  // The next line as text (t).
  std::optional<std::string> Text();
  // The next line as a double (d).
  std::optional<double> Double();
  // The next line as a 16-bit integer, blanks ignored (i); the value must be
  // whole... a fractional value is rounded half to even as the old runtime did.
  std::optional<int> Int();
  // The next line as a double rounded half to even into 16 bits (r).
  std::optional<int> Rounded();
  // The next line's leading number as a Boolean (f): true when not zero.
  std::optional<bool> Flag();

 private:
  std::vector<std::string> lines_;
  size_t pos_ = 0;
};

}  // namespace plankora
