// The aquarium's sharing part (`StaticFuncs`' share buttons): the screenshot written as
// TempImages/UniImg.png in the save folder with the game's title and store address put
// on the clipboard and the folder opened; the social log-in, log-out, link post and
// photo post. Every outcome ends in a toast; a screenshot that cannot be written stops
// the share and says so.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "services/frame_read_back.h"

namespace gf {

inline constexpr const char* kShareFolder = "TempImages";
inline constexpr const char* kShareName = "UniImg";
inline constexpr const char* kGameTitle = "Glimmerfin";

class StaticFuncsShare : public eng::ComponentT<StaticFuncsShare> {
 public:
  static constexpr const char* kTypeName = "StaticFuncsShare";
  std::string login = "Btn";  // clip played by the log-in button
  eng::ObjRef img;            // shows that a screenshot was taken (the frame is not drawn back)

  void ShareImage();
  void FaceBookLogin();
  void FaceBookLogout();
  void Share();
  void ShareScreenShot();
  // The path of the last saved screenshot (empty before one).
  [[nodiscard]] const std::string& savedPath() const { return path_; }

  static void registerOps(eng::OpBuilder<StaticFuncsShare>& b) {
    b.op("ShareImage", &StaticFuncsShare::ShareImage)
        .op("FaceBookLogin", &StaticFuncsShare::FaceBookLogin)
        .op("FaceBookLogout", &StaticFuncsShare::FaceBookLogout)
        .op("Share", &StaticFuncsShare::Share)
        .op("ShareScreenShot", &StaticFuncsShare::ShareScreenShot);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(img); }

 private:
  std::string path_;
};

// `SaveImageForSharing`: writes the frame as <save folder>/TempImages/<name>.png (replacing an earlier one);
// the path, or empty with `why` when it could not be written.
std::string SaveImageForSharing(eng::World& world, const FrameImage& frame, const std::string& directoryName,
                                const std::string& pictureName, std::string* why);

}  // namespace gf
