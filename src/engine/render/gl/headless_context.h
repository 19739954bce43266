#pragma once

namespace Engine::Gl {

/// Makes current a context that needs no display and lasts as long as the process. Throws when there is none.
void UseHeadlessContext();

}  // namespace Engine::Gl
