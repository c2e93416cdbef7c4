/*
 * Turns messages into packets and back. A packet is one byte for the message's position in the
 * `Message` variant, followed by its fields in a fixed order without names or tags. `Encode` and
 * `Decode` both run the same `Field` overload, through an `Io` that holds either a writer or a
 * reader. Errors are not thrown but remembered, in `Io` when writing and in the reader when
 * reading, and are tested once at the end. `EncodeCall` and `DecodeCall` handle a call's method
 * and arguments apart from this, with no kind byte.
 */
#include "services/realtime/protocol.h"

#include <utility>

namespace polvera::realtime {

namespace {

// Each message has one Field function that both writes and reads it, so the two can never disagree.
class Io {
public:
    // Exactly one of the two pointers is set, and every method picks its direction by it: a writer
    // leaves the value as it is, a reader overwrites it.
    explicit Io(WireWriter* writer) : writer(writer) {}
    explicit Io(WireReader* reader) : reader(reader) {}

    void U8(std::uint8_t& value) { writer ? writer->U8(value) : void(value = reader->U8()); }
    void U16(std::uint16_t& value) { writer ? writer->U16(value) : void(value = reader->U16()); }
    void I32(std::int32_t& value) { writer ? writer->I32(value) : void(value = reader->I32()); }
    void F64(double& value) { writer ? writer->F64(value) : void(value = reader->F64()); }
    void Bool(bool& value) { writer ? writer->U8(value ? 1 : 0) : void(value = reader->Bool()); }
    void Name(std::string& value) { writer ? writer->Name(value) : void(value = reader->Name()); }
    void Text(std::string& value) { writer ? writer->Text(value) : void(value = reader->Text()); }
    void Vector(Vec3& value) { writer ? writer->Vector(value) : void(value = reader->Vector()); }
    void Quaternion(Quat& value) { writer ? writer->Quaternion(value) : void(value = reader->Quaternion()); }
    void Values(std::vector<NetValue>& value) { writer ? writer->Values(value) : void(value = reader->Values()); }
    void Properties(NetProperties& value) { writer ? writer->Properties(value) : void(value = reader->Properties()); }
    void Key(PublicKey& key) {
        if (writer) {
            writer->Raw(key);
        } else {
            // No length is sent, as a key has a fixed size. When the read fails, the key keeps
            // what it held.
            const auto part = reader->Raw(key.size());
            if (reader->Ok()) std::copy(part.begin(), part.end(), key.begin());
        }
    }
    void Blob(Bytes& value) {
        // Clamped so that the length sent and the bytes taken by `first` agree even for a blob
        // that is too long; `Fail` below then makes `Encode` give up the packet. When reading,
        // `U16` replaces this value with the one received.
        std::uint16_t size = std::uint16_t(std::min<std::size_t>(value.size(), kMaxPacketBytes));
        U16(size);
        if (writer) {
            if (value.size() > kMaxPacketBytes) Fail();
            writer->Raw(std::span(value).first(size));
        } else {
            const auto part = reader->Raw(size);
            value.assign(part.begin(), part.end());
        }
    }
    void Names(std::vector<std::string>& names) {
        std::uint8_t count = std::uint8_t(std::min(names.size(), kMaxProperties));
        if (writer && names.size() > kMaxProperties) Fail();
        U8(count);
        if (reader) {
            // The count is checked before the resize, so a bad count leaves an empty list, and the
            // second condition of the loop below then ends it at once.
            if (count > kMaxProperties) reader->Fail();
            names.resize(reader->Ok() ? count : 0);
        }
        for (std::size_t i = 0; i < count && i < names.size(); ++i) Name(names[i]);
    }
    void Target(realtime::Target& target) {
        std::uint8_t value = std::uint8_t(target);
        U8(value);
        // A byte outside the enum fails the reader. The cast below still runs, but `Decode`
        // discards the message. The limit has to grow with the enum, as has the 2 in `Matching`.
        if (reader && value > 1) reader->Fail();
        target = realtime::Target(value);
    }
    void Matching(realtime::Matching& matching) {
        std::uint8_t value = std::uint8_t(matching);
        U8(value);
        if (reader && value > 2) reader->Fail();
        matching = realtime::Matching(value);
    }
    // Not range-checked, unlike the two enums above: a number without an enumerator is kept as
    // received, which the enum's fixed 32-bit type allows.
    void Code(FailCode& code) {
        std::int32_t value = std::int32_t(code);
        I32(value);
        code = FailCode(value);
    }
    void Player(PlayerRecord& player) {
        I32(player.actor);
        Name(player.nickName);
        Properties(player.properties);
    }
    // Works as `Names` does, with each record written or read whole before the next.
    void Players(std::vector<PlayerRecord>& players) {
        std::uint8_t count = std::uint8_t(std::min(players.size(), kMaxArrayLength));
        if (writer && players.size() > kMaxArrayLength) Fail();
        U8(count);
        if (reader) {
            if (count > kMaxArrayLength) reader->Fail();
            players.resize(reader->Ok() ? count : 0);
        }
        for (std::size_t i = 0; i < count && i < players.size(); ++i) Player(players[i]);
    }
    // Used by the writing side only. Errors in reading go to the reader's own `Fail`, which
    // `Decode` sees through `Done`.
    void Fail() { failed = true; }
    bool failed = false;

private:
    WireWriter* writer = nullptr;
    WireReader* reader = nullptr;
};

// The order of these calls is the wire layout. Swapping two of them, here or in any other
// overload, changes the message's form even though both directions still agree with each other.
void Field(Io& io, Hello& m) {
    io.U16(m.version);
    io.Name(m.nickName);
    io.Text(m.ticket);
    io.Key(m.publicKey);
    io.U16(m.timeoutSeconds);
}
void Field(Io& io, Ping& m) {
    io.F64(m.clientTime);
}
void Field(Io& io, JoinRandom& m) {
    io.Properties(m.expected);
    io.I32(m.expectedMaxPlayers);
    io.Matching(m.matching);
    io.Name(m.lobby);
    io.Text(m.filter);
}
void Field(Io& io, CreateRoom& m) {
    io.Name(m.name);
    io.I32(m.maxPlayers);
    io.Bool(m.isOpen);
    io.Bool(m.isVisible);
    io.Properties(m.properties);
    io.Names(m.lobbyListed);
    io.Name(m.lobby);
}
// Nothing to write, so the packet is the kind byte alone.
void Field(Io&, LeaveRoom&) {}
void Field(Io& io, SetRoomProperties& m) {
    io.Properties(m.properties);
    io.Properties(m.expected);
}
void Field(Io& io, SetRoomOpen& m) {
    io.Bool(m.isOpen);
}
void Field(Io& io, SetPlayerProperties& m) {
    io.Properties(m.properties);
}
void Field(Io& io, Instantiate& m) {
    io.I32(m.sender);
    io.I32(m.viewId);
    io.Name(m.resource);
    io.Vector(m.position);
    io.Quaternion(m.rotation);
    io.I32(m.group);
}
void Field(Io& io, Rpc& m) {
    io.I32(m.sender);
    io.I32(m.viewId);
    io.Target(m.target);
    io.F64(m.sentTime);
    io.Name(m.method);
    io.Values(m.args);
    // Sent for plain calls too, as a length of zero. The reader has no other mark that tells a
    // sealed call from a plain one.
    io.Blob(m.sealed);
}
void Field(Io& io, Stream& m) {
    io.I32(m.sender);
    io.I32(m.viewId);
    io.F64(m.sentTime);
    io.Values(m.values);
}
void Field(Io& io, LoadLevel& m) {
    io.I32(m.sender);
    io.Name(m.scene);
}
void Field(Io& io, Welcome& m) {
    io.Key(m.publicKey);
    io.F64(m.serverTime);
}
void Field(Io& io, Refused& m) {
    io.Text(m.reason);
}
void Field(Io& io, Pong& m) {
    io.F64(m.clientTime);
    io.F64(m.serverTime);
}
void Field(Io& io, JoinFailed& m) {
    io.Bool(m.creating);
    io.Code(m.code);
    io.Text(m.message);
}
void Field(Io& io, Joined& m) {
    io.Name(m.name);
    io.I32(m.maxPlayers);
    io.Bool(m.isOpen);
    io.Bool(m.isVisible);
    io.Properties(m.properties);
    io.I32(m.localActor);
    io.I32(m.masterActor);
    io.Players(m.players);
}
void Field(Io&, Left&) {}
void Field(Io& io, PlayerEntered& m) {
    io.Player(m.player);
}
void Field(Io& io, PlayerLeft& m) {
    io.I32(m.actor);
    io.I32(m.masterActor);
}
void Field(Io& io, RoomChanged& m) {
    io.Properties(m.properties);
}
void Field(Io& io, RoomOpenChanged& m) {
    io.Bool(m.isOpen);
}
void Field(Io& io, KeepFor& m) {
    io.U16(m.timeoutSeconds);
}
void Field(Io& io, PlayerChanged& m) {
    io.I32(m.actor);
    io.Properties(m.properties);
}
void Field(Io& io, Rename& m) {
    io.Name(m.nickName);
}
void Field(Io& io, PlayerRenamed& m) {
    io.I32(m.actor);
    io.Name(m.nickName);
}

// Turns the run-time `kind` into a compile-time type: the fold tests every index and runs the body
// for the one that is equal. For kind 1 that is `Ping`, which is default-constructed and has its
// `clientTime` read. The message returned may be half filled if the reader failed, so the caller
// must check the reader.
template <std::size_t... I>
std::optional<Message> ReadAs(std::size_t kind, WireReader& reader, std::index_sequence<I...>) {
    std::optional<Message> message;
    ((kind == I ? (void)([&] {
         std::variant_alternative_t<I, Message> value;
         Io io(&reader);
         Field(io, value);
         message = std::move(value);
     }())
                : void()),
     ...);
    return message;
}

}  // namespace

Bytes Encode(const Message& message) {
    WireWriter writer;
    // The number on the wire is the alternative's position, `Hello` 0 and `Ping` 1, so inserting
    // or reordering types in `Message` renumbers those after them.
    writer.U8(std::uint8_t(message.index()));
    Io io(&writer);
    std::visit(
        [&io](const auto& each) {
            auto copy = each;  // Field takes its message by reference for reading too
            Field(io, copy);
        },
        message);
    // Two separate checks: `failed` covers lists and blobs cut short by `Io`, `Fits` is the
    // writer's own verdict.
    if (io.failed || !writer.Fits()) return {};
    // Without the move the buffer would be copied, since a member of a local object is not moved
    // from on return.
    return std::move(writer.bytes);
}

std::optional<Message> Decode(std::span<const std::uint8_t> packet) {
    if (packet.empty() || packet.size() > kMaxPacketBytes) return std::nullopt;
    WireReader reader(packet);
    const std::size_t kind = reader.U8();
    // The first byte comes from the sender and may be up to 255; only positions that exist in the
    // variant go on.
    if (kind >= std::variant_size_v<Message>) return std::nullopt;
    std::optional<Message> message = ReadAs(kind, reader, std::make_index_sequence<std::variant_size_v<Message>>());
    // Has to come before the message is used, because `ReadAs` returns one even when the fields
    // ran out.
    if (!reader.Done()) return std::nullopt;
    return message;
}

Bytes EncodeCall(std::string_view method, std::span<const NetValue> args) {
    WireWriter writer;
    writer.Name(method);
    writer.Values(args);
    if (!writer.Fits()) return {};
    return std::move(writer.bytes);
}

// Reads in the order `EncodeCall` writes; no shared `Field` ties the two together, so they must be
// changed as a pair. `method` and `args` are overwritten even when the result is false, and a call
// with an empty method name is refused.
bool DecodeCall(std::span<const std::uint8_t> data, std::string& method, std::vector<NetValue>& args) {
    WireReader reader(data);
    method = reader.Name();
    args = reader.Values();
    return reader.Done() && !method.empty();
}

}  // namespace polvera::realtime
