#pragma once

#include <vector>

#include "engine/render/gl/GlObject.h"

// A vertex buffer that is filled anew for each picture.
class StreamBuffer {
public:
    void Bind() const { glBindBuffer(GL_ARRAY_BUFFER, buffer); }

    template <class Element>
    void Fill(const std::vector<Element>& elements) {
        Bind();
        // Asking for the same size as last time lets the driver swap in free storage instead of waiting or allocating.
        glBufferData(GL_ARRAY_BUFFER, elements.capacity() * sizeof(Element), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, elements.size() * sizeof(Element), elements.data());
    }

private:
    GlBuffer buffer;
};
