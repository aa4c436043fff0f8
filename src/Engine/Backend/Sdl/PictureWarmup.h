#pragma once
// Pictures decoded before the window needs them. A start knows which
// pictures its previous first frame drew (the window's settings file keeps
// their resource paths); another thread decodes them while the display opens
// and the save and the scene are made, and the sprite cache takes each one
// over when a frame first needs it. What is decoded is what the cache itself
// would have read (the same PNG file, the same loader); a picture that cannot
// be read here is simply left to the cache, which reads it and tells why.
#include <SDL.h>

#include <string>
#include <vector>

namespace Engine::Sdl::PictureWarmup {

// At most this many pictures are named and decoded.
inline constexpr size_t kMostPictures = 32;

// Starts decoding the PNG pictures of `resourcePaths` on another thread (what
// was started before and not taken is dropped first).
void Start(std::vector<std::string> resourcePaths);
// The renderer's formats: the other thread then also converts what it decoded
// to the format its texture takes (TextureFormatFor), so that the upload
// only copies.
void UseRenderer(const SDL_RendererInfo& info);
// The decoded picture of `resourcePath`, once (the caller owns it), or
// nullptr; waits for the other thread to end.
SDL_Surface* Take(const std::string& resourcePath);
// Frees what was not taken (waiting for the thread).
void Clear();

}  // namespace Engine::Sdl::PictureWarmup
