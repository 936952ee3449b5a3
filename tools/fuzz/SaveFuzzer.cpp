// The input is a file of the data folder, or the text inside its container.
#include "fuzz/FuzzGame.h"
#include "platform/storage/SaveContainer.h"

namespace zestora {

void Fuzz(std::string_view input) {
    Expect(UnpackSaveContainer(PackSaveContainer(input)) == input, "a container gives back what was put in");
    try {
        input = UnpackSaveContainer(input);
    } catch (const RecordError&) {
        // Then it is taken for the text itself.
    }
    if (auto save = Accepted<GameData>(input)) PlayOn(std::move(*save));
}

}  // namespace zestora
