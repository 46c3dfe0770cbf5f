#pragma once

#include "ui/popups/LevelMenuPopup.h"

namespace Code::Services {
class IAdsService;
class ISavePersistentObjectsService;
} // namespace Code::Services

namespace Code::UI {

/// Saves the map for one rewarded ad. It stays open when the ad is not watched or the file cannot be written.
class SaveProgressUI final : public LevelMenuPopup {
public:
    static inline engine::Event<> ProgressSaved;

    void Construct(Services::ISavePersistentObjectsService& persistentObjectsDataService,
                   Services::IAdsService& adsService);
    void Show() override;

    void Describe(engine::Fields& fields) override;

private:
    void SetAdReady(bool ready);
    void Save();

    engine::Ref<engine::Button> _saveButton;
    engine::Ref<engine::Object> _saveButtonObject;
    engine::Ref<engine::Object> _loadingButtonObject;
    engine::Ref<engine::Object> _loadingIcon;
    engine::Ref<engine::Object> _failureNotice;
    Services::ISavePersistentObjectsService* _persistentObjectsDataService = nullptr;
    Services::IAdsService* _adsService = nullptr;
};

} // namespace Code::UI
