// DXF files as python3-ezdxf reads them in its strict mode: `ezdxf.readfile`,
// which refuses a file that breaks the format (where its recover mode would
// mend it quietly), then the document's audit. A test gives the files and a
// few lines of Python that print what it compares, run for each document
// read with `doc` the document and `path` its file name; the report holds,
// per file, "refused <path> <error>" or "audit <path> <errors> <fixes>"
// followed by the audit's error messages and the test's own lines.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace plankora::testing {

// The system's Python, which has the distribution's ezdxf (another python3
// may come first on PATH).
inline std::string SystemPython() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

inline std::string RunForOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  ::pclose(pipe);
  return out;
}

inline bool HasEzdxf() { return RunForOutput(SystemPython() + " -c 'import ezdxf; print(1)'") == "1\n"; }

// Reads each file strictly and audits it, then runs `perDocument` on it. The
// script is written into `scratch` (created when missing).
inline std::string ReadDxfStrictly(const std::vector<std::filesystem::path>& files, const std::string& perDocument,
                                   const std::filesystem::path& scratch) {
  std::string script =
      "import sys, ezdxf\n"
      "for path in sys.argv[1:]:\n"
      "    try:\n"
      "        doc = ezdxf.readfile(path)\n"
      "    except Exception as e:\n"
      "        print('refused', path, type(e).__name__, e)\n"
      "        continue\n"
      "    auditor = doc.audit()\n"
      "    print('audit', path, len(auditor.errors), len(auditor.fixes))\n"
      "    for e in auditor.errors:\n"
      "        print('error', path, e.message)\n";
  std::istringstream body(perDocument);
  for (std::string line; std::getline(body, line);) script += "    " + line + "\n";
  std::filesystem::create_directories(scratch);
  const std::filesystem::path py = scratch / "read_dxf_strictly.py";
  std::ofstream(py) << script;
  std::string command = SystemPython() + " " + py.string();
  for (const std::filesystem::path& f : files) command += " '" + f.string() + "'";
  return RunForOutput(command);
}

// The report's line for a file that was read and audited without an error
// or a fix.
inline std::string CleanAudit(const std::filesystem::path& file) { return "audit " + file.string() + " 0 0"; }

}  // namespace plankora::testing
