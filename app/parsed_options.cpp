#include "parsed_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

namespace tindrel::app {

namespace {

// Arguments are bytes, and a file name need not be valid UTF-8: Latin-1 maps every byte to one
// character and back, so names and values come out exactly as they went in. The parser only
// looks at the ASCII dashes, '=' and option names.
QString toQt(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQt(const QString& text) {
  return text.toLatin1().toStdString();
}

// "--template=x" and "-o" as the name the parser knows them by: "template", "o".
std::string optionNameOf(const std::string& arg) {
  const std::size_t start = arg.find_first_not_of('-');
  if (start == std::string::npos) return "";
  return arg.substr(start,
                    arg.find('=') == std::string::npos ? std::string::npos : arg.find('=') - start);
}

bool looksLikeOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

const OptionForm* findForm(const std::vector<OptionForm>& forms, const std::string& name) {
  const auto it =
      std::find_if(forms.begin(), forms.end(), [&](const OptionForm& s) { return name == s.name; });
  return it == forms.end() ? nullptr : &*it;
}

// The parser reports names without their dashes; the message quotes the word as typed.
std::string typedOption(const std::vector<std::string>& args, const std::string& name) {
  for (const std::string& arg : args) {
    if (looksLikeOption(arg) && optionNameOf(arg) == name) return arg;
  }
  return "--" + name;
}

// What else the parser refused: a flag given a value ("--raw=1"), or a value missing at the end.
std::string describeFailure(const std::vector<OptionForm>& forms,
                            const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (!looksLikeOption(arg) || arg.find('=') == std::string::npos) continue;
    const OptionForm* form = findForm(forms, optionNameOf(arg));
    if (form != nullptr && !form->takesValue) {
      return "option " + arg.substr(0, arg.find('=')) + " takes no value, not '" + arg + "'";
    }
  }
  return "option " + (args.empty() ? std::string("?") : args.back()) + " needs a value";
}

}  // namespace

bool ParsedOptions::isSet(const std::string& name) const {
  return values.count(name) > 0 || std::find(flags.begin(), flags.end(), name) != flags.end();
}

std::optional<std::string> ParsedOptions::value(const std::string& name) const {
  const auto it = values.find(name);
  if (it == values.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

std::optional<ParsedOptions> parseOptions(const std::vector<OptionForm>& forms,
                                          const std::vector<std::string>& args,
                                          const std::string& unknownSuffix, std::string& error) {
  QCommandLineParser parser;
  // "-o" is an option of its own name, as "--view" is; nothing is read as bundled letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const OptionForm& form : forms) {
    QCommandLineOption option(QString::fromLatin1(form.name));
    if (form.takesValue) option.setValueName(QStringLiteral("value"));
    parser.addOption(option);
  }
  QStringList arguments{QStringLiteral("tindrel")};  // the parser skips the program's name
  for (const std::string& arg : args) arguments << toQt(arg);

  const bool parsed = parser.parse(arguments);
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    error = "unknown option '" + typedOption(args, fromQt(unknown.front())) + "'" + unknownSuffix;
    return std::nullopt;
  }
  if (!parsed) {
    error = describeFailure(forms, args);
    return std::nullopt;
  }

  ParsedOptions result;
  for (const OptionForm& form : forms) {
    const QString name = QString::fromLatin1(form.name);
    if (!parser.isSet(name)) continue;
    if (!form.takesValue) {
      result.flags.emplace_back(form.name);
      continue;
    }
    std::vector<std::string>& given = result.values[form.name];
    for (const QString& v : parser.values(name)) given.push_back(fromQt(v));
  }
  for (const QString& word : parser.positionalArguments())
    result.positional.push_back(fromQt(word));
  return result;
}

}  // namespace tindrel::app
