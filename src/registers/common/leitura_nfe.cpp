#include "registers/common/leitura_nfe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace korv {

QString chaveDoNome(const QString &nomeArquivo) {
    // State, year and month, the issuer's CNPJ (twelve capitals or digits
    // and two check digits), then model, series, number and codes.
    static const QRegularExpression re(QStringLiteral("(?<![0-9])(\\d{6}[0-9A-Z]{12}\\d{26})(?![0-9])"));
    const auto m = re.match(QFileInfo(nomeArquivo).fileName());
    return m.hasMatch() ? m.captured(1) : QString();
}

bool chaveNfeValida(const QString &chave) {
    static const QRegularExpression forma(QStringLiteral("^\\d{6}[0-9A-Z]{12}\\d{26}$"));
    if (!forma.match(chave).hasMatch()) return false;
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (chave[i].unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave[43].unicode() - u'0' == dv;
}

QString formatarDireita(const QString &texto, const QString &mascara) {
    QString r = mascara;
    int t = texto.size() - 1;
    for (int i = r.size() - 1; i >= 0; --i) {
        if (r[i] != QLatin1Char('@')) continue;
        r[i] = t >= 0 ? texto[t--] : QLatin1Char(' ');
    }
    return r.trimmed();
}

LeituraNfe lerNfe(const QString &caminho) {
    LeituraNfe r;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        r.erro = QStringLiteral("O ARQUIVO NÃO PODE SER ABERTO: ") + f.errorString();
        return r;
    }
    if (f.size() > TAMANHO_MAXIMO_NFE) {
        r.erro = QStringLiteral("O ARQUIVO EXCEDE O TAMANHO MAXIMO DE UMA NFE");
        return r;
    }
    const QByteArray dados = f.readAll();
    QXmlStreamReader x(dados);
    int nivelEmit = -1;  // depth of the open "emit" element
    int nivelProtocolo = -1;  // depth of the open "protNFe" element
    QString chaveProtocolo;
    int nivel = 0;
    QString elemento;
    QString valor;  // the text of the open element, in as many pieces as the reader gives
    bool textoLido = false;
    while (!x.atEnd()) {
        const auto tk = x.readNext();
        if (tk == QXmlStreamReader::DTD) {
            r.erro = QStringLiteral("O ARQUIVO CONTEM DECLARACAO DE TIPO DE DOCUMENTO (DTD), NÃO PERMITIDA");
            return r;
        }
        if (tk == QXmlStreamReader::EntityReference) {
            r.erro = QStringLiteral("O ARQUIVO CONTEM REFERENCIA A ENTIDADE, NÃO PERMITIDA");
            return r;
        }
        if (tk == QXmlStreamReader::StartDocument) {
            // The preview shows the file in the encoding it declares (ISO-8859-1
            // files are common); a name the decoder does not know reads as UTF-8.
            const QString declarada = x.documentEncoding().toString();
            if (!declarada.isEmpty()) {
                QStringDecoder dec(declarada.toLatin1().constData());
                if (dec.isValid()) {
                    r.texto = dec.decode(dados);
                    textoLido = !dec.hasError();
                }
            }
        } else if (tk == QXmlStreamReader::StartElement) {
            ++nivel;
            elemento = x.name().toString();
            valor.clear();
            if (elemento == QLatin1String("emit") && nivelEmit < 0) nivelEmit = nivel;
            if (elemento == QLatin1String("protNFe") && nivelProtocolo < 0) nivelProtocolo = nivel;
            if (elemento == QLatin1String("infNFe") && r.chave.isEmpty()) {
                const QString id = x.attributes().value(QLatin1String("Id")).toString().trimmed();
                r.chave = chaveDoNome(id);
            }
        } else if (tk == QXmlStreamReader::EndElement) {
            // Values are read as XML readers of these files read them: without
            // the blanks and line breaks that a pretty-printer puts around them.
            const QString v = valor.trimmed();
            if (nivelEmit > 0 && !elemento.isEmpty() && !v.isEmpty()) {
                EmitenteNfe &e = r.emitente;
                if (elemento == QLatin1String("CNPJ")) e.CNPJ = v;
                else if (elemento == QLatin1String("CPF")) e.CPF = v;
                else if (elemento == QLatin1String("xNome")) e.xNome = v;
                else if (elemento == QLatin1String("xFant")) e.xFant = v;
                else if (elemento == QLatin1String("nro")) e.nro = v;
                else if (elemento == QLatin1String("xCpl")) e.xCpl = v;
                else if (elemento == QLatin1String("CEP")) e.CEP = v;
                else if (elemento == QLatin1String("fone")) e.fone = v;
                else if (elemento == QLatin1String("IE")) e.IE = v;
            }
            if (nivelProtocolo > 0 && elemento == QLatin1String("chNFe") && chaveProtocolo.isEmpty()) {
                static const QRegularExpression inteira(QStringLiteral("^\\d{6}[0-9A-Z]{12}\\d{26}$"));
                if (inteira.match(v).hasMatch()) chaveProtocolo = v;
            }
            if (nivel == nivelEmit) nivelEmit = -2;  // the issuer block is read once
            if (nivel == nivelProtocolo) nivelProtocolo = -2;
            --nivel;
            elemento.clear();
            valor.clear();
        } else if (tk == QXmlStreamReader::Characters && (nivelEmit > 0 || nivelProtocolo > 0)) {
            valor += x.text();
        }
    }
    if (r.chave.isEmpty()) r.chave = chaveProtocolo;
    if (!textoLido) r.texto = QString::fromUtf8(dados);
    if (x.hasError()) {
        r.erro = x.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace korv
