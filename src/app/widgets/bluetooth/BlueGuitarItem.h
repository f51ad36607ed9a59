// A row that shows a Bluetooth guitar as idle, connecting or connected, and the records behind it.
#pragma once

#include "engine/scene/Component.h"

namespace app {

struct BLEDevice {
    std::string Name;
    std::string Address;
    int RSSI = 0;
    std::string AdvertisingInfo;
    int BatteryLevel = 10;
};

struct DataBase {
    virtual ~DataBase() = default;
    /// The template of the row that shows this record.
    virtual std::string GetItemPath() const { return itemPath; }

    std::string itemPath = "1111";
};

struct GuitarItemData : DataBase {
    enum State { NotConnected, Connecting, Connected };

    explicit GuitarItemData(std::string name) : guitarnameStr(std::move(name)) { itemPath = "UIBuild/BlueItem"; }

    int conectState = NotConnected;
    std::string guitarnameStr;
    BLEDevice device;
};

class ItemBase : public engine::Component {
public:
    virtual void Init(engine::Node&) {}
    virtual void Refresh(const std::shared_ptr<DataBase>&) { node().setActive(true); }
    virtual void Close() { node().setActive(false); }
};

class BlueGuitarItem : public ItemBase {
public:
    void Refresh(const std::shared_ptr<DataBase>& data) override;
    void Connecting();
    /// Sends "ConnectSucceed", unless the row merely shows a connection that was there.
    void Succeed(bool isRefresh);

    void update() override;

    std::shared_ptr<GuitarItemData> GuitarData;

private:
    void show(GuitarItemData::State state);

    bool _connecting = false;
};

} // namespace app
