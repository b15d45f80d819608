#pragma once
/// Compiling a Shader's files into a program of the current graphics context.
#include <string>

#include "engine/graphics/shader.h"

namespace Engine::Gpu {

/// Whether this thread has a graphics context to compile and draw with.
bool HasCurrentContext();

/// A linked program of the current context. Throws ContentFault naming the file and the line of the first error
/// ("shaders/toon.frag:12: error: ...").
unsigned CompileProgram(const Shader& shader, bool outlinePass);

}  // namespace Engine::Gpu
