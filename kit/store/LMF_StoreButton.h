#pragma once

#include "engine/core/Object.h"
#include "kit/store/VirtualItem.h"

class Image;
class Label;

struct ButtonUI {
    Ref<Label> Name;
    Ref<Image> Icon;
    Ref<Label> Price;
};

// One item on the store's shelf. Its object, or one below it, has the Button.
class LMF_StoreButton : public Component {
public:
    ButtonUI UIReferences;
    VirtualItem virtualData;

    void Initialize(const VirtualItem& item);
};
