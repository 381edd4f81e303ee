// The aquarium's ways out, built into the fish scene: the main page with the privacy,
// rate and exit panels and the back key; the rate pop-up; the free-coins video button;
// the "More" menu with sharing, the social log-in and posts, feedback and the pages;
// the feedback form. Paths the runner can tap:
//   Canvas/HUD/VideoCoinsBtn, Canvas/HUD/MoreBtn,
//   Canvas/Panels/MainPage/{PrivacyPanel,RatePanel,ExitPanel}/...,
//   Canvas/Panels/MorePanel/<Name>Btn, Canvas/Panels/FeedbackPanel/{Input,SendBtn,CloseBtn}.
#pragma once

namespace eng {
class World;
}

namespace gf {

struct FishScene;

void buildServicesPart(eng::World& world, FishScene& scene);

}  // namespace gf
