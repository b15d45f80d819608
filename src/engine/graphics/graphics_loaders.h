#pragma once
/// The kinds of file the graphics read from the assets folder: PNG images as Textures, and shader pairs (NAME.vert
/// beside NAME.frag) as Shaders.
namespace Engine {

class Assets;

/// Teaches assets to load .png and .vert files. A damaged image or shader is a fault naming its file (and the line
/// of a compile error); shaders are compiled when a graphics context is current, else when first drawn.
void AddGraphicsLoaders(Assets& assets);

}  // namespace Engine
