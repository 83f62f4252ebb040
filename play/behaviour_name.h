// A bullet's behaviour name ("NORMAL", "FALL", ...), read by the stage's
// bullet hook. Every name is kept once in a table, and a bullet holds only a
// reference to its copy there: a bullet stays a plain record that moves as
// bytes, and the name still reads and compares as the text it was given
// (`bullet.behaviour == "FALL"`, `const std::string& kind = bullet.behaviour`).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class BehaviourName {
public:
    BehaviourName() : name_(&Empty()) {}
    BehaviourName(std::string_view name) : name_(&Intern(name)) {}
    BehaviourName(const char* name) : BehaviourName(std::string_view(name ? name : "")) {}
    BehaviourName(const std::string& name) : BehaviourName(std::string_view(name)) {}

    operator const std::string&() const { return *name_; }
    const std::string& str() const { return *name_; }
    const char* c_str() const { return name_->c_str(); }
    size_t size() const { return name_->size(); }
    bool empty() const { return name_->empty(); }

    friend bool operator==(const BehaviourName& a, const BehaviourName& b) { return a.name_ == b.name_; }
    friend bool operator==(const BehaviourName& a, std::string_view b) { return *a.name_ == b; }
    friend bool operator==(const BehaviourName& a, const char* b) { return *a.name_ == std::string_view(b ? b : ""); }
    friend bool operator==(const BehaviourName& a, const std::string& b) { return *a.name_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const BehaviourName& k) { return out << *k.name_; }

private:
    static const std::string& Empty();
    static const std::string& Intern(std::string_view name);

    const std::string* name_;
};
