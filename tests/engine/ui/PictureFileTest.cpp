/*
 * Checks that WritePicture replaces a picture without a reader ever loading a partial one, and
 * that a failed write returns false with an error naming the file. Both tests also count the
 * folder's entries, so a leftover working file would show.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/ui/sdl/PictureFile.h"
#include "tests/support/TempFolder.h"

namespace engine::ui::sdl {
namespace {

void PaintRed(SDL_Surface& surface) {
    SDL_FillRect(&surface, nullptr, SDL_MapRGBA(surface.format, 255, 0, 0, 255));
}

// Two games (or two tests) sharing a picture folder: one rewrites a picture while the other reads it.
TEST(PictureFileTest, AReaderSeesThePictureWholeWhileAnotherWriterReplacesIt) {
    kx::testsupport::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Generated" / "Atlas.png";
    std::string error;
    // The first picture is written before the thread starts, so the reader has a file to load from
    // its first pass on.
    ASSERT_TRUE(WritePicture(file, 256, 256, PaintRed, &error)) << error;

    std::atomic<bool> writing{true};
    std::thread writer([&] {
        std::string writeError;
        for (int i = 0; i < 40 && writeError.empty(); ++i) {
            WritePicture(file, 256, 256, PaintRed, &writeError);
        }
        writing = false;
    });
    int reads = 0;
    int broken = 0;
    // Reads at least once, even if the writer is done before this loop begins.
    while (writing || reads == 0) {
        SDL_Surface* read = IMG_Load(file.string().c_str());
        broken += read == nullptr || read->w != 256 ? 1 : 0;
        // SDL_FreeSurface accepts null, so a failed load needs no branch of its own.
        SDL_FreeSurface(read);
        ++reads;
    }
    writer.join();
    EXPECT_EQ(broken, 0) << "of " << reads << " reads";
    // Nothing is left beside the picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(PictureFileTest, AFolderThatCannotBeWrittenIsNamedAndLeavesNothing) {
    kx::testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Atlas.png");  // a folder where the picture goes
    std::string error;
    EXPECT_FALSE(WritePicture(folder.Path() / "Atlas.png", 8, 8, PaintRed, &error));
    EXPECT_NE(error.find("Atlas.png"), std::string::npos) << error;
    // The one entry left is the folder that blocked the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace engine::ui::sdl
