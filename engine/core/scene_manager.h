#pragma once
// Scenes by build number. A load requested during a frame happens at step 8; a failed or unknown
// load is reported and leaves the current scene running.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;

class SceneManager {
 public:
  // Builds the scene of a build-list entry; on failure returns nullptr and fills errors.
  using Loader = std::function<std::unique_ptr<Scene>(Engine&, const std::string& entry,
                                                      std::vector<std::string>& errors)>;
  using Listener = std::function<void(int build_index)>;
  using ErrorSink = std::function<void(const std::string& message)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void set_build_list(std::vector<std::string> entries) { build_list_ = std::move(entries); }
  const std::vector<std::string>& build_list() const { return build_list_; }
  void set_loader(Loader loader) { loader_ = std::move(loader); }
  // The loader set, for one that builds on it.
  const Loader& loader() const { return loader_; }
  void set_error_sink(ErrorSink sink) { error_sink_ = std::move(sink); }
  // Says a fault of the content met while playing, which the game steps over (the sink: stderr).
  void warn(const std::string& message) {
    if (error_sink_) error_sink_(message);
  }
  // Called with the new scene's number once it is live.
  void add_listener(Listener l) { listeners_.push_back(std::move(l)); }
  // Called with the number of every accepted load request, when it is made (timings).
  void add_request_listener(Listener l) { request_listeners_.push_back(std::move(l)); }
  // Called with a scene built ahead by prepare(), before it goes live (its pictures can be made).
  void add_prepare_listener(std::function<void(Scene&)> l) { prepare_listeners_.push_back(std::move(l)); }

  // A build number with a scene file (an entry may be empty: a scene not made yet).
  bool has_scene(int build_index) const;
  // Asks for a load at step 8 of this frame. False (and reported) when the number is not in the list.
  bool request_load(int build_index);
  bool load_pending() const { return pending_ >= 0 || pending_scene_ != nullptr; }
  // Builds the scene of a build number ahead of its load (while the scene before it fades out), so
  // that the load itself only makes it live. The scene stays inert until then: nothing of it starts,
  // is enabled or runs. A load of another number drops it; one that cannot be built is left to the
  // load to report.
  void prepare(int build_index);
  // Loads at once (program start, tests). False, and reported, when the scene cannot be built.
  // Called during a frame it only requests the load: the scene being run is never freed mid-frame.
  bool load_now(int build_index);
  // Makes a scene built in code the current one (tests); it goes live at once, or at step 8 when
  // called during a frame.
  Scene& set_current(std::unique_ptr<Scene> scene);
  Scene& create_scene(std::string name);

  Scene* current() { return current_.get(); }
  int current_index() const;
  // Step 8: performs a requested load.
  void perform_pending();
  // Set by the engine while it runs a frame.
  void set_in_frame(bool in_frame) { in_frame_ = in_frame; }
  const std::vector<std::string>& last_errors() const { return last_errors_; }

 private:
  void report(const std::string& message);
  // Reports and returns false when the number has no scene file.
  bool check_listed(int build_index);
  void replace(std::unique_ptr<Scene> scene, int build_index);

  Engine& engine_;
  std::vector<std::string> build_list_;
  Loader loader_;
  ErrorSink error_sink_;
  std::vector<Listener> listeners_;
  std::vector<Listener> request_listeners_;
  std::vector<std::function<void(Scene&)>> prepare_listeners_;
  std::unique_ptr<Scene> prepared_;
  int prepared_index_ = -1;
  std::unique_ptr<Scene> current_;
  int pending_ = -1;
  std::unique_ptr<Scene> pending_scene_;
  bool in_frame_ = false;
  std::vector<std::string> last_errors_;
};

}  // namespace engine
