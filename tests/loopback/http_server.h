#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed answers per path, and the ways real
// servers fail (an error status, silence, a dropped connection, a cut-off body). It records
// every request it receives.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace tindrel::testing {

struct HttpAnswer {
  enum class Behaviour { Answer, Hang, Drop, CutBody };

  HttpAnswer(int statusCode = 200, QByteArray content = {},
             QByteArray type = "application/octet-stream")
      : status(statusCode), body(std::move(content)), contentType(std::move(type)) {}
  // Reads the request and never answers.
  static HttpAnswer hang() { return withBehaviour(Behaviour::Hang, {}); }
  // Closes the connection without a word.
  static HttpAnswer drop() { return withBehaviour(Behaviour::Drop, {}); }
  // Promises `content` and breaks the connection halfway through it.
  static HttpAnswer cutBody(QByteArray content) {
    return withBehaviour(Behaviour::CutBody, std::move(content));
  }
  static HttpAnswer redirect(const QByteArray& location) {
    HttpAnswer answer(302);
    answer.headers << "Location: " + location;
    return answer;
  }

  int status;
  QByteArray body;
  QByteArray contentType;
  QList<QByteArray> headers;  // extra header lines
  Behaviour behaviour = Behaviour::Answer;

 private:
  static HttpAnswer withBehaviour(Behaviour behaviour, QByteArray content) {
    HttpAnswer answer(200, std::move(content));
    answer.behaviour = behaviour;
    return answer;
  }
};

struct HttpRequest {
  QByteArray method;
  QByteArray path;
  QMap<QByteArray, QByteArray> headers;  // names in lower case
  QByteArray body;
};

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
  }
  explicit LoopbackHttpServer(quint16 port) : LoopbackHttpServer() { listen(port); }

  bool listen(quint16 port = 0) { return server_.listen(QHostAddress::LocalHost, port); }
  void close() {
    server_.close();
    for (const auto& socket : open_)
      if (socket) socket->abort();
    open_.clear();
  }
  quint16 port() const { return server_.serverPort(); }
  QUrl url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
  }

  void answer(const QByteArray& path, HttpAnswer answer) { answers_[path] = std::move(answer); }
  // For paths with no answer of their own.
  void answerOthers(HttpAnswer answer) { fallback_ = std::move(answer); }

  const QList<HttpRequest>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

 private:
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      open_ << socket;
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
    }
  }

  void read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const auto headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    HttpRequest request;
    const QList<QByteArray> headerLines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = headerLines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < headerLines.size(); ++i) {
      const auto colon = headerLines[i].indexOf(':');
      if (colon > 0)
        request.headers[headerLines[i].left(colon).trimmed().toLower()] =
            headerLines[i].mid(colon + 1).trimmed();
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < headerEnd + 4 + length) return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffers_.remove(socket);
    requests_ << request;
    respond(socket, answers_.value(request.path.split('?').value(0), fallback_));
  }

  static void respond(QTcpSocket* socket, const HttpAnswer& answer) {
    using Behaviour = HttpAnswer::Behaviour;
    if (answer.behaviour == Behaviour::Hang) return;  // the connection stays open, silent
    if (answer.behaviour == Behaviour::Drop) {
      socket->abort();
      return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& header : answer.headers) head += header + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (answer.behaviour == Behaviour::CutBody) {
      // Half the promised body, then the connection breaks.
      QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0) socket->abort();
      });
      socket->write(head + answer.body.left(answer.body.size() / 2));
      return;
    }
    socket->write(head + answer.body);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QMap<QByteArray, HttpAnswer> answers_;
  HttpAnswer fallback_{404, "not found", "text/plain"};
  QMap<QTcpSocket*, QByteArray> buffers_;
  QList<QPointer<QTcpSocket>> open_;
  QList<HttpRequest> requests_;
};

}  // namespace tindrel::testing
