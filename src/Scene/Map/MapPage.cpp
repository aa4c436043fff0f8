/*
 * Ties the map page's widgets to the map service and redraws them from its data. The arrow buttons
 * only ask MapService to step; the redraw is left to OnUpdateMapInfo, which runs on the service's
 * event and again with the current index when the page starts and opens. Every widget reference is
 * tested before use, so the scene may leave some of them out.
 */
#include "Scene/Map/MapPage.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Scene/Fight/FightingSprites.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Map/MapCarousel.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane::Map {

std::string MapPage::OnScrollbarChanged(float single) { return MapCarousel::DistanceText(single); }

// Without a slider the distance is DEFAULT_KM, passed through the same limit. It is stored before
// the page change so that the fight page can read it as it opens.
void MapPage::OnBtnStart() {
  // Whatever range the scene gives the slider, a walk is 1 to 100 km.
  FightingService::kmEnd() = MapCarousel::WalkDistance(scrollbarMoveEnd ? scrollbarMoveEnd->PointNow() : DEFAULT_KM);
  Vexlo::VxPage::NextPage(PageName::PageFighting);
}

void MapPage::OnUpdateMapInfo(int32_t mapInx) {
  const std::vector<int64_t> ids = MapService::GetUnlockMapIds();
  const auto positions = MapCarousel::Indices(mapInx, static_cast<int>(ids.size()));
  for (int i = 0; i < MapCarousel::POSITIONS; ++i) {
    if (!imgMaps[i]) continue;
    const int at = positions[i];
    // An index outside the unlocked list becomes id 0, which makes the picture transparent below;
    // with no map unlocked that happens to all five.
    const int64_t id = at >= 0 && at < static_cast<int>(ids.size()) ? ids[at] : 0;
    imgMaps[i]->SetSprite(Fight::FightingSprites::Map(id));
    // The empty picture shows nothing at all.
    imgMaps[i]->SetAlpha(id > 0 ? 1.0f : 0.0f);
  }
  if (!txtContent) return;
  const int64_t selected = mapInx >= 0 && mapInx < static_cast<int>(ids.size()) ? ids[mapInx] : 0;
  const MapTableData* row = TableManager::map().Find([selected](const MapTableData& r) { return r.mapId == selected; });
  // A map without a table row empties the text, so the previous map's description does not stay.
  txtContent->SetText(row ? row->Content() : "");
}

void MapPage::OnInit() {
  // The event belongs to the service and can outlive this page, so the handlers hold a Ref and
  // test it before each call.
  Engine::Ref<MapPage> self = this;
  MapService::updateMapInxEvent().Add([self](int32_t mapInx) {
    if (self) self->OnUpdateMapInfo(mapInx);
  });
  if (btnLeft) btnLeft->onClick += [] { MapService::SubMapId(); };
  if (btnRight) btnRight->onClick += [] { MapService::AddMapId(); };
  if (btnStart)
    btnStart->onClick += [self] {
      if (self) self->OnBtnStart();
    };
  if (btnBack) btnBack->onClick += [] { Vexlo::VxPage::BackPage(); };
  if (scrollbarMoveEnd) {
    scrollbarMoveEnd->SetTextFormat(&MapPage::OnScrollbarChanged);
    scrollbarMoveEnd->SetScrollPoint(DEFAULT_KM);
  }
}

void MapPage::OnStart() { OnUpdateMapInfo(MapService::mapIndex()); }

void MapPage::OnOpen() {
  // Maps unlocked by the last walk show at once.
  OnUpdateMapInfo(MapService::mapIndex());
  AudioCtrl::PlayMusic(MusicType::MapFighting);
}

}  // namespace Tolvane::Map
