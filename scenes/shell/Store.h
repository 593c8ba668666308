#pragma once

namespace scenes {

// The long-lived store, with its items. BringServices calls this.
void BuildStore();

}  // namespace scenes
