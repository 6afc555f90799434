#include <functional>

#include "engine/log.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "shell/nuvra_manager.h"

void ingameUI::PostStory() {
    Services::messenger->PostStory("누브라 스토리 공유기능은 하루에 최대 10회까지 사용할 수 있습니다.",
                                   NuvraManager::captureScreenToImage(), WhileAlive([this] { onPostStoryComplete(); }),
                                   WhileAlive(std::bind_front(&ingameUI::onPostStoryError, this)));
}

void ingameUI::onPostStoryComplete() {
    Services::messenger->ShowAlertMessage("누브라스토리에 공유하였습니다!");
    AnalyticsManager::onPostStory();
}

void ingameUI::onPostStoryError(const std::string& status, const std::string& error) {
    Log::Write("on post story error : {} , {}", status, error);
    SetPopup(status == Messenger::kDailyPostsUsedUp ? "하루 포스팅 횟수 10회를 초과하였습니다."
                                                    : "누브라스토리 포스팅에 실패하였습니다.");
}
