/*
 * Lends out offscreen sheets and copies the finished picture to its destination. The calls go in
 * order: BeginSheet, the drawing, EndSheet, then the caller binds the destination, then Deliver.
 * All of them work on the sheet at the front of the list, and BeginSheet also settles whether
 * Deliver smooths edges. Sheets and the last grading table are kept for reuse between pictures.
 */
#include "engine/render/pipeline/finisher.h"

namespace polvera {
namespace {

/// The screen's, a target's and a cube's.
constexpr std::size_t kSheetsKept = 3;
/// What every device can do.
constexpr int kMostSamples = 4;

// Works on the framebuffer bound at the time, so the caller binds it first. A sample count of 0
// gives ordinary storage.
GpuHandle Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GpuHandle buffer = gl::NewRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

Finisher::Sheet::Sheet(glm::ivec2 size, int samples) : size(size), samples(samples), picture(size.x, size.y) {
    if (samples > 0) {
        sampledFramebuffer = gl::NewFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Id());
        sampledColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        picture.BindForDrawing();
    }
    // Joins whichever framebuffer the branch above left bound, with a sample count that matches
    // its colour.
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

void Finisher::BeginSheet(glm::ivec2 size, int antiAliasing) {
    smoothsEdges = antiAliasing > 1 && Gpu::Get().isSoftware;
    // A request for 8 gives 4 samples, and 1 or less gives none. A software device also gets none,
    // and has its edges smoothed in the finishing shader instead.
    const int samples = antiAliasing > 1 && !smoothsEdges ? std::min(antiAliasing, kMostSamples) : 0;

    DrawDevice::Select(TextureUnit::Main);
    const auto fits = [&](const Sheet& sheet) { return sheet.size == size && sheet.samples == samples; };
    if (const auto found = std::ranges::find_if(sheets, fits); found != sheets.end()) {
        // Moving the match to the front keeps the list in order of last use, so the one dropped
        // when it is full has gone unused the longest.
        sheets.splice(sheets.begin(), sheets, found);
    } else {
        if (sheets.size() == kSheetsKept) sheets.pop_back();
        sheets.emplace_front(size, samples);
    }
    sheets.front().picture.BindForDrawing();
    // Must follow the line above, so that drawing goes to the multisampled buffers and not
    // straight into the picture.
    if (samples > 0) glBindFramebuffer(GL_FRAMEBUFFER, sheets.front().sampledFramebuffer.Id());
}

void Finisher::EndSheet() {
    // Spares a phone the writing of the depth buffer to memory.
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);

    Sheet& sheet = sheets.front();
    if (sheet.samples == 0) return;
    // Binds the picture first and then replaces only the framebuffer to read from. The blit
    // averages the samples into the picture, for which OpenGL ES wants equal rectangles.
    sheet.picture.BindForDrawing();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sheet.sampledFramebuffer.Id());
    glBlitFramebuffer(0, 0, sheet.size.x, sheet.size.y, 0, 0, sheet.size.x, sheet.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Finisher::Deliver(const ColorGrading* grading, bool upsideDown) {
    Sheet& sheet = sheets.front();
    Program& program = device.Use(Variant("finish").With("SMOOTH", smoothsEdges).With("GRADE", grading != nullptr));
    // Size in x and y, the size of one pixel in z and w.
    program.Set("uSheet", Vec4(sheet.picture.Size(), 1.0f / sheet.picture.Size()));
    program.Set("uUp", upsideDown ? -1.0f : 1.0f);
    // Comes before the main unit is selected, because BindTable leaves the grading unit active.
    if (grading) BindTable({grading->table, grading->blendTable, grading->blendAmount});
    DrawDevice::Select(TextureUnit::Main);
    sheet.picture.Bind();
    device.Fill();
}

/// The two tables are blended here, so that each pixel looks up only one.
void Finisher::BindTable(const Grade& grade) {
    DrawDevice::Select(TextureUnit::Grading);
    // Tables are compared by pointer. The stored grade shares ownership of them, so a new table
    // cannot turn up at an old one's address and pass for it. The test of the handle covers the
    // first call, when nothing has been uploaded.
    if (table && grade == uploadedGrade) return glBindTexture(GL_TEXTURE_3D, table.Id());

    // Stands in for a null table, so that one table alone can be faded: blended at 0.25 against
    // null, it keeps a quarter of its effect.
    const auto neutral = ColorTable::From([](Color color) { return color; });
    std::vector<Pixel> entries = (grade.table ? grade.table : neutral)->entries;
    const std::vector<Pixel>& others = (grade.blendTable ? grade.blendTable : neutral)->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = Pixel::From(Lerp(entries[i].ToColor(), others[i].ToColor(), grade.blendAmount));
    }
    constexpr int kSteps = ColorTable::kSteps;
    table = gl::NewClampedTexture(GL_TEXTURE_3D);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, kSteps, kSteps, kSteps, 0, GL_RGBA, GL_UNSIGNED_BYTE, entries.data());
    uploadedGrade = grade;
}

}  // namespace polvera
