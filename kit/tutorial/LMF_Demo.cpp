/*
 * Opens the store without stopping time, or logs a warning when there is none.
 */
#include "kit/tutorial/LMF_Demo.h"

#include "engine/core/Log.h"
#include "kit/store/LMF_StoreManager.h"

void LMF_Demo::OpenStore() {
    if (const Ref<LMF_StoreManager> store = LMF_StoreManager::Instance()) return store->OpenStore(false);
    Log::Warning("StoreManager Instace not found !");
}
