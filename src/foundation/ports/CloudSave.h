// Where a save goes after it has been written to the device.
#pragma once

namespace zestora {

class CloudSave {
public:
    virtual ~CloudSave() = default;

    // Starts an upload of the current save, if the player is signed in, and does not wait for it.
    virtual void PostData() = 0;
};

}  // namespace zestora
