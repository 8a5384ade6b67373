#pragma once
// Runs the desktop runner as a separate process, the way CI drives it.

#include <fcntl.h>
#include <json/json.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

inline std::string candyBinary() { return std::string(CANDY_BINARY_DIR) + "/bin/candy"; }

inline std::string quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

/// Runs the runner with `environment` ("NAME=value ..." for env(1)) in front.
inline RunResult runCandyWith(const std::string& environment, const std::string& args) {
  const std::string cmd = "env " + environment + " " + quote(candyBinary()) + " " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

inline RunResult runCandy(const std::string& args) {
  return runCandyWith("SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                      args);
}

inline Json::Value readJson(const std::string& path) {
  std::ifstream in(path);
  Json::Value v;
  Json::CharReaderBuilder b;
  std::string errs;
  if (!Json::parseFromStream(b, in, &v, &errs)) return Json::Value();
  return v;
}

/// A fresh, empty folder under the build tree for one test.
inline std::string freshFolder(const std::string& name) {
  const auto dir = std::filesystem::path(CANDY_BINARY_DIR) / "e2e-tmp" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

/// Starts the runner with `args` in exactly the environment `env`, its output
/// thrown away; -1 when it cannot be started. The caller waits for it.
inline pid_t spawnCandy(const std::vector<std::string>& args, std::vector<std::string> env) {
  const std::string binary = candyBinary();
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

}  // namespace e2e
