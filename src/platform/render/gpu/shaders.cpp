/*
 * Turns a variant into a linked GL program by putting its macros and the common text in front of
 * both stage files. `Shaders` keeps one program for each variant, compiles on first use and skips
 * binding the one already in use. Each use stamps the program with the current scene's number, by
 * which `DropUnused` later tells what to free.
 */
#include "platform/render/gpu/shaders.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <fstream>

#include "platform/content/content_files.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/render/quality.h"

namespace dentwell {
namespace {

/// In the order of `ShaderFeature`'s bits.
constexpr std::array kFeatureMacros{"UV_MAPPED",    "WORLD_MAPPED", "VARIATION",        "GLOSSY",
                                    "UNLIT",        "CUTOUT",       "BLENDED",          "SHADOWS",
                                    "SOFT_SHADOWS", "STARS",        "TEXTURED",         "DISTANCE_FIELD",
                                    "IN_WORLD",     "PLAIN",        "FAR_SHADOWS_ONLY", "SAME_SIZE"};

std::string ReadShader(std::string_view file) {
    const std::optional<std::string> text = Content::ReadFile(fmt::format("shaders/{}", file));
    if (!text) throw FatalError("The shader {} is missing", file);
    return *text;
}

// Bit n of the features defines the nth macro: features of 5, bits 0 and 2, define UV_MAPPED and
// VARIATION. The version line must stay first, as GLSL demands.
std::string Preamble(const ShaderVariant& variant, const std::function<std::string(std::string_view)>& read) {
    std::string text = "#version 300 es\n";
    for (std::size_t bit = 0; bit < kFeatureMacros.size(); ++bit) {
        if (variant.features & (1u << bit)) text += fmt::format("#define {}\n", kFeatureMacros[bit]);
    }
    // Without lamps the macro stays undefined rather than being 0.
    if (variant.lamps > 0) text += fmt::format("#define LAMPS {}\n", variant.lamps);
    // Restarting the line count makes the compiler's messages give lines of the stage's own file.
    // The directive needs a line to itself, so common.glsl must end in a line break.
    return text + read("common.glsl") + "#line 1\n";
}

// A failed compile is not reported here: it makes the link fail, and `Complaints` then fetches the
// log. Deleting only marks the shader, which lives on while attached, so its log can still be
// read.
void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Joins both stages' logs and the link's into one line, each cut to 1023 characters.
std::string Complaints(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    std::string all;
    std::array<char, 1024> text{};
    for (const GLuint stage : stages) {
        glGetShaderInfoLog(stage, text.size(), nullptr, text.data());
        all += text.data();
    }
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    return ReplaceAll(all + text.data(), "\n", " ");
}

/// With DENTWELL_PROGRAMS_USED naming a file, each program compiled adds a line "quality kind features lamps" to it:
/// playing every level at each quality level so gives the list of content/shaders/ahead.txt.
void NoteCompiled(const ShaderVariant& variant) {
    // Looked up once, so a later change of the variable goes unnoticed.
    static const char* const file = std::getenv("DENTWELL_PROGRAMS_USED");
    if (!file) return;
    std::ofstream(file, std::ios::app) << fmt::format("{} {} {} {}\n", Quality::Level(), EnumName(variant.kind),
                                                      variant.features, variant.lamps);
}

}  // namespace

// Surface gives common.glsl, surface.vert and surface.frag. These must match the names that the
// `ShaderProgram` constructor asks `read` for, or a reader filled from this list lacks a file.
std::vector<std::string> ShaderFilesOf(ShaderKind kind) {
    const std::string name = ToLower(EnumName(kind));
    return {"common.glsl", name + ".vert", name + ".frag"};
}

ShaderProgram::ShaderProgram(const ShaderVariant& variant) : ShaderProgram(variant, ReadShader) {}

ShaderProgram::ShaderProgram(const ShaderVariant& variant,
                             const std::function<std::string(std::string_view file)>& read) {
    const std::string name = ToLower(EnumName(variant.kind));
    const std::string preamble = Preamble(variant, read);
    AttachStage(program, GL_VERTEX_SHADER, preamble + read(name + ".vert"));
    AttachStage(program, GL_FRAGMENT_SHADER, preamble + read(name + ".frag"));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw FatalError("The {} shader does not compile: {}", name, Complaints(program));

    // Uniforms are set on the program in use, so this comes before the sampler units below. The
    // program remembers those, so they are set just once.
    Use();
    // A uniform that the compiler dropped has location -1, and GL ignores values sent there.
    model = glGetUniformLocation(program, "model");
    values = glGetUniformLocation(program, "values");
    lamps = glGetUniformLocation(program, "lamps");
    glUniform1i(glGetUniformLocation(program, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(program, "noise"), kNoiseUnit);
    glUniform1i(glGetUniformLocation(program, "shadowMaps"), kShadowUnit);
}

void ShaderProgram::Use() const { glUseProgram(program); }

// Like the other setters, this writes to whichever program is in use, so call `Use` first.
void ShaderProgram::SetModel(const Mat4& matrix) const { glUniformMatrix4fv(model, 1, GL_FALSE, &matrix[0].x); }

void ShaderProgram::SetValues(std::span<const Vec4> vectors) const {
    // The count is of vectors, not floats: three of them send 12 floats. At least one is needed,
    // as the first one's address is taken.
    glUniform4fv(values, static_cast<GLsizei>(vectors.size()), &vectors[0].x);
}

void ShaderProgram::SetLamps(std::span<const Vec4> vectors) const {
    glUniform4fv(lamps, static_cast<GLsizei>(vectors.size()), &vectors[0].x);
}

const ShaderProgram& Shaders::Use(const ShaderVariant& variant) {
    // The program is built only if the variant is new. Map entries don't move, so returned
    // references and `current` hold until `DropUnused` erases the entry.
    const auto [place, added] = programs.try_emplace(variant, variant);
    if (added) NoteCompiled(variant);
    Entry& entry = place->second;
    entry.scene = scene;
    if (std::exchange(current, &entry.program) != &entry.program) entry.program.Use();
    return entry.program;
}

// Asking spends the allowance, whether or not a program is then compiled: with 2 a frame, the
// third call gets false. `Use` itself doesn't check it.
bool Shaders::MayCompileLate() {
    if (lateAllowance <= 0) return false;
    --lateAllowance;
    return true;
}

void Shaders::BeginScene() {
    // Every program kept so far now carries an older number, until `Use` stamps it again.
    ++scene;
    sweepPending = true;
}

void Shaders::DropUnused() {
    // Clearing the flag makes further calls do nothing until the next `BeginScene`.
    if (!std::exchange(sweepPending, false)) return;
    std::erase_if(programs, [this](const auto& item) { return item.second.scene != scene; });
    // It may point to an erased program; null makes the next `Use` bind again.
    current = nullptr;
}

}  // namespace dentwell
