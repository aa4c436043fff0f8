// The save notices reach the player in the message panel: one raised before
// the scene was built (a damaged save set aside at the start) once the scene
// starts, one raised while playing at once, and each only once.
#include "Engine/Store/SaveNotice.h"
#include "GameSceneFixture.h"
#include "Scene/Game/SaveNoticeShow.h"

namespace {

constexpr const char* kPanel = "Panels/MessagePanel";
constexpr const char* kContent = "Panels/MessagePanel/Box/txtContent";

class SaveNotices : public GameSceneFixture::GameScreens {
 protected:
  SaveNotices() : GameScreens(false) { Engine::ForgetSaveNotices(); }
  ~SaveNotices() override { Engine::ForgetSaveNotices(); }
};

}  // namespace

TEST_F(SaveNotices, ADamagedSaveFoundAtTheStartIsToldOnceTheSceneStarts) {
  Engine::RaiseSaveNotice({Engine::SaveNoticeKind::Damaged, "save.db was set aside as save.db.damaged-1."});
  Build();
  ASSERT_TRUE(Host().IsShown(kPanel));
  const std::string shown = Host().TextOf(kContent);
  EXPECT_NE(shown.find(Text("save_notice_damaged")), std::string::npos) << shown;
  EXPECT_NE(shown.find("save.db.damaged-1"), std::string::npos) << shown;

  Restart();  // a new scene does not tell it again
  EXPECT_FALSE(Host().IsShown(kPanel));
}

TEST_F(SaveNotices, AFullDiskWhilePlayingIsToldAtOnce) {
  Build();
  EXPECT_FALSE(Host().IsShown(kPanel));
  Engine::RaiseSaveNotice({Engine::SaveNoticeKind::DiskFull, "disk I/O error"});
  Host().Step(1);
  ASSERT_TRUE(Host().IsShown(kPanel));
  EXPECT_EQ(Host().TextOf(kContent), Text("save_notice_disk_full") + "\n\ndisk I/O error");
}
