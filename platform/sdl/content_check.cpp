#include "platform/sdl/content_check.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "engine/core/scene.h"
#include "platform/host/engine_host.h"
#include "platform/sdl/background_jobs.h"
#include "platform/sdl/picture_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Lets "A.PNG" match ".png". The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Content paths ("scenes/menu.yaml") of the files under a folder with one of the extensions, sorted.
std::vector<std::string> files_under(const fs::path& root, const std::string& folder,
                                     std::initializer_list<const char*> extensions) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = root / folder;
  // A folder that does not exist gives an empty list rather than a problem, so content may leave
  // out a whole kind.
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string ext = lower(it->path().extension().string());
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    out.push_back(fs::relative(it->path(), root, ec).generic_string());
  }
  // Directory iteration has no set order; sorting gives the same report on each run over the same
  // files.
  std::sort(out.begin(), out.end());
  return out;
}

// An asset loader's error: its first line is the reason; further lines, when there are any, are the
// file's own problems, already naming their place.
void add_asset_error(const std::string& path, const std::string& error, std::vector<std::string>& problems) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // Splits at newlines and skips empty lines, so "reason\n" counts as one line, not two. With <=
  // an empty error passes through once and leaves no lines.
  while (pos <= error.size()) {
    const auto nl = error.find('\n', pos);
    const std::string l = error.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    if (!l.empty()) lines.push_back(l);
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  // With several lines the first is only the general reason and is left out: "bad file\na:1:
  // x\na:4: y" adds the last two.
  if (lines.size() > 1) {
    problems.insert(problems.end(), lines.begin() + 1, lines.end());
  } else {
    // "picture 'pictures/a.svg': reason" -> "pictures/a.svg: reason", like every other line.
    std::string reason = lines.empty() ? "cannot be loaded" : lines.front();
    const std::string named = "'" + path + "': ";
    // Cuts everything up to and including the quoted path. A reason that does not quote it stays
    // whole and just gets the path in front.
    if (const auto at = reason.find(named); at != std::string::npos) reason = reason.substr(at + named.size());
    problems.push_back(path + ": " + reason);
  }
}

// A store file that is never there: checking loads scenes but never runs them.
fs::path unused_store_file() {
  // The process id keeps parallel runs apart and the counter keeps calls within one process apart.
  // Only a path is built here; nothing is created on disk.
  static std::atomic<int> n{0};
  return fs::temp_directory_path() /
         ("vetrik-check-" + std::to_string(::getpid()) + "-" + std::to_string(n++)) / "store.txt";
}

}  // namespace

std::string ContentReport::summary() const {
  // Picks the singular for exactly 1, so 0 reads "0 scenes".
  auto count = [](int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return count(scenes, "scene", "scenes") + ", " + count(prefabs, "prefab", "prefabs") + ", " +
         count(clips, "clip", "clips") + ", " + count(animators, "animator", "animators") + ", " +
         count(pictures, "picture", "pictures") + ", " + count(sounds, "sound", "sounds") + ", " +
         count(fonts, "font", "fonts") + ": " +
         (problems.empty() ? std::string("no problems")
                           : count(static_cast<int>(problems.size()), "problem", "problems"));
}

ContentReport check_content(const fs::path& content_root, const std::string& default_font,
                            const SceneCheck& scene_check) {
  ContentReport report;
  auto& problems = report.problems;
  std::error_code ec;
  if (!fs::is_directory(content_root, ec)) {
    problems.push_back(content_root.string() + ": the content folder does not exist (set it with --content)");
    return report;
  }

  HostOptions options;
  options.content_root = content_root;
  options.fixed_step = 1.0f / 60.0f;
  options.store_file = unused_store_file();
  options.default_font = default_font;
  EngineHost host(options);
  Engine& engine = host.engine();

  if (!host.fonts().font(default_font, 16))
    problems.push_back(default_font + ": the default font (--font, or the build setting VETRIK_DEFAULT_FONT) " +
                       "cannot be opened: " + host.fonts().last_error());

  std::set<std::string> scene_files;
  for (const std::string& f : files_under(content_root, "scenes", {".yaml"})) scene_files.insert(f);
  std::vector<std::string> errors;
  if (!host.load_settings(errors)) problems.insert(problems.end(), errors.begin(), errors.end());
  errors.clear();
  // A scene is checked as what it is in the build list: some checks depend on its number.
  std::map<std::string, int> build_index;
  if (host.load_build_list(errors)) {
    int index = 0;
    for (const std::string& entry : engine.scenes().build_list()) {
      if (!entry.empty()) {
        scene_files.insert(entry);
        build_index.emplace(entry, index);
      }
      ++index;
    }
  } else {
    problems.insert(problems.end(), errors.begin(), errors.end());
  }

  for (const std::string& file : scene_files) {
    errors.clear();
    std::unique_ptr<Scene> scene = host.loader().load_scene(engine, file, errors);
    if (!scene) {
      problems.insert(problems.end(), errors.begin(), errors.end());
    } else if (scene_check) {
      if (auto it = build_index.find(file); it != build_index.end()) scene->set_build_index(it->second);
      scene_check(file, *scene, problems);
    }
    ++report.scenes;
  }
  for (const std::string& file : files_under(content_root, "prefabs", {".yaml"})) {
    Scene scratch(engine, "check");
    errors.clear();
    if (!host.loader().instantiate_prefab(scratch, nullptr, file, errors))
      problems.insert(problems.end(), errors.begin(), errors.end());
    ++report.prefabs;
  }

  struct Kind {
    const char* kind;
    const char* folder;
    std::initializer_list<const char*> extensions;
    int* count;
  };
  const Kind kinds[] = {
      {"clip", "clips", {".yaml"}, &report.clips},
      {"animator", "animators", {".yaml"}, &report.animators},
      {"picture", "pictures", {".svg", ".png"}, &report.pictures},
      {"sound", "sounds", {".wav", ".ogg"}, &report.sounds},
      {"font", "fonts", {".ttf", ".otf"}, &report.fonts},
  };
  // Rasterizing the pictures is most of the check's time: they are made on worker threads, each
  // once its size has been read (and held to the pixel limit) without decoding, and their problems
  // are put in file order.
  BackgroundJobs rasterizers(BackgroundJobs::default_threads());
  for (const Kind& k : kinds) {
    const bool pictures = std::string_view(k.kind) == "picture";
    // Per file: its loading problems, or the problems its raster will have.
    std::vector<std::variant<std::vector<std::string>, std::future<std::string>>> found;
    for (const std::string& file : files_under(content_root, k.folder, k.extensions)) {
      ++*k.count;
      std::string error;
      if (!host.assets().load(k.kind, file, error)) {
        std::vector<std::string> lines;
        add_asset_error(file, error, lines);
        found.emplace_back(std::move(lines));
        continue;
      }
      if (!pictures) continue;
      auto task = std::make_shared<std::packaged_task<std::string()>>([path = content_root / file, file] {
        std::string why;
        SDL_Surface* image = decode_picture_file(path, 0, 0, why);
        std::string problem;
        if (!image)
          problem = file + ": the picture cannot be rasterized: " + why;
        else if (image->w <= 0 || image->h <= 0)
          problem = file + ": the picture rasterizes to an empty image";
        if (image) SDL_FreeSurface(image);
        return problem;
      });
      found.emplace_back(task->get_future());
      rasterizers.post([task] { (*task)(); });
    }
    for (auto& f : found) {
      if (auto* lines = std::get_if<std::vector<std::string>>(&f)) {
        problems.insert(problems.end(), lines->begin(), lines->end());
      } else if (std::string p = std::get<std::future<std::string>>(f).get(); !p.empty()) {
        problems.push_back(std::move(p));
      }
    }
  }
  // A fault every load meets (a broken palette) is named once, not once for each file that met it.
  std::set<std::string> seen;
  std::erase_if(problems, [&seen](const std::string& p) { return !seen.insert(p).second; });
  return report;
}

}  // namespace engine
