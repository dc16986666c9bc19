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

namespace {

// The first bound of the reading that `dados` breaks, as its message ("" when
// none), found in one pass over the bytes before the parser reads them: the
// parser would take minutes over an element of many thousand attributes,
// and the preview over a line of megabytes, the thousands of lines of a
// deep nesting, or the million lines of as many elements or line breaks. Markup is told apart as the parser tells it (quoted values,
// comments, character data, instructions, declarations); a line ends at a
// line break or where a tag follows another, with blanks between or none,
// as the preview breaks it.
QString excessoDaNfe(const QByteArray &dados) {
    enum class Em { Texto, Marca, Aspas, Comentario, Cdata, Instrucao, Declaracao } em = Em::Texto;
    const qsizetype n = dados.size();
    const char *d = dados.constData();
    char aspas = 0;
    bool fechamento = false;  // the tag being read is an end tag
    int nivel = 0, atributos = 0;
    qsizetype linha = 0, linhas = 0;
    bool entre = false;  // only blanks since the last tag ended
    auto aTexto = [&] {  // markup ends
        em = Em::Texto;
        entre = true;
    };
    auto comeca = [&](qsizetype i, const char *marca) {
        const qsizetype t = qsizetype(qstrlen(marca));
        return i + t <= n && memcmp(d + i, marca, size_t(t)) == 0;
    };
    const QString invalida = QStringLiteral("O ARQUIVO NÃO É UMA NFE VÁLIDA: ");
    for (qsizetype i = 0; i < n; ++i) {
        const char ch = d[i];
        if (em == Em::Texto && ch != '<' && ch != ' ' && ch != '\t') entre = false;
        if (ch == '\n' || (ch == '<' && em == Em::Texto && entre)) {
            linha = ch == '<';
            if (++linhas > LINHAS_MAXIMAS_NFE)
                return invalida + QStringLiteral("TEM MAIS DE %1 LINHAS").arg(LINHAS_MAXIMAS_NFE);
        } else if (++linha > LINHA_MAXIMA_NFE) {
            return invalida + QStringLiteral("TEM UMA LINHA OU UM VALOR DE MAIS DE %1 CARACTERES").arg(LINHA_MAXIMA_NFE);
        }
        switch (em) {
        case Em::Texto:
            if (ch != '<') break;
            if (comeca(i, "<!--")) {
                em = Em::Comentario;
                i += 3;
            } else if (comeca(i, "<![CDATA[")) {
                em = Em::Cdata;
                i += 8;
            } else if (comeca(i, "<?")) {
                em = Em::Instrucao;
                i += 1;
            } else if (comeca(i, "<!")) {
                em = Em::Declaracao;
            } else {
                em = Em::Marca;
                atributos = 0;
                fechamento = i + 1 < n && d[i + 1] == '/';
                if (!fechamento && ++nivel > NIVEIS_MAXIMOS_NFE)
                    return invalida + QStringLiteral("TEM ELEMENTOS ANINHADOS EM MAIS DE %1 NÍVEIS").arg(NIVEIS_MAXIMOS_NFE);
            }
            break;
        case Em::Marca:
            if (ch == '"' || ch == '\'') {
                aspas = ch;
                em = Em::Aspas;
            } else if (ch == '=' && ++atributos > ATRIBUTOS_MAXIMOS_NFE)
                return invalida + QStringLiteral("UM ELEMENTO TEM MAIS DE %1 ATRIBUTOS").arg(ATRIBUTOS_MAXIMOS_NFE);
            else if (ch == '>') {
                if (fechamento || d[i - 1] == '/') --nivel;
                aTexto();
            }
            break;
        case Em::Aspas:
            if (ch == aspas) em = Em::Marca;
            break;
        case Em::Comentario:
            if (ch == '>' && d[i - 1] == '-' && d[i - 2] == '-') aTexto();
            break;
        case Em::Cdata:
            if (ch == '>' && d[i - 1] == ']' && d[i - 2] == ']') aTexto();
            break;
        case Em::Instrucao:
            if (ch == '>' && d[i - 1] == '?') aTexto();
            break;
        case Em::Declaracao:
            if (ch == '>') aTexto();
            break;
        }
    }
    return {};
}

// The key an element states (its text or attribute `texto`, where the key
// stands alone) into `chave` when it is whole, into `errada` when only its
// check digit is wrong; the first one found of each counts.
void anotarChave(const QString &texto, QString &chave, QString &errada) {
    const QString k = chaveDoNome(texto);
    if (k.isEmpty()) return;
    if (chaveNfeValida(k)) {
        if (chave.isEmpty()) chave = k;
    } else if (errada.isEmpty()) {
        errada = k;
    }
}

}  // namespace

LeituraNfe lerNfe(const QString &caminho) {
    LeituraNfe r;
    // A folder, a device or a pipe (also behind a link named *.xml) is no
    // invoice: a device reports no size and never ends.
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile()) {
        r.erro = QStringLiteral("O ARQUIVO NÃO PODE SER LIDO: NÃO É UM ARQUIVO COMUM");
        return r;
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        r.erro = QStringLiteral("O ARQUIVO NÃO PODE SER ABERTO: ") + f.errorString();
        return r;
    }
    // Never more than the limit is read, whatever size the file reports.
    const QByteArray dados = f.size() > TAMANHO_MAXIMO_NFE ? QByteArray() : f.read(TAMANHO_MAXIMO_NFE + 1);
    if (f.size() > TAMANHO_MAXIMO_NFE || dados.size() > TAMANHO_MAXIMO_NFE) {
        r.erro = QStringLiteral("O ARQUIVO EXCEDE O TAMANHO MAXIMO DE UMA NFE");
        return r;
    }
    f.close();
    r.erro = excessoDaNfe(dados);
    if (!r.erro.isEmpty()) return r;
    QXmlStreamReader x(dados);
    int nivelEmit = -1;  // depth of the open "emit" element
    int nivelProtocolo = -1;  // depth of the open "protNFe" element
    QString chaveNota, chaveProtocolo;
    int nivel = 0;
    QString elemento, local;  // the element as written, and its local name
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
            // The copy goes by the element's name as written, prefix included:
            // "nfe:CNPJ" is no "CNPJ". The blocks are known by their local names.
            elemento = x.qualifiedName().toString();
            valor.clear();
            local = x.name().toString();
            if (local == QLatin1String("emit") && nivelEmit < 0) nivelEmit = nivel;
            if (local == QLatin1String("protNFe") && nivelProtocolo < 0) nivelProtocolo = nivel;
            if (local == QLatin1String("infNFe") && chaveNota.isEmpty() && r.chaveErrada.isEmpty())
                anotarChave(x.attributes().value(QLatin1String("Id")).toString().trimmed(), chaveNota, r.chaveErrada);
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
            if (nivelProtocolo > 0 && local == QLatin1String("chNFe") && chaveProtocolo.isEmpty() &&
                v.size() == 44)
                anotarChave(v, chaveProtocolo, r.chaveErrada);
            if (nivel == nivelEmit) nivelEmit = -2;  // the issuer block is read once
            if (nivel == nivelProtocolo) nivelProtocolo = -2;
            --nivel;
            elemento.clear();
            local.clear();
            valor.clear();
        } else if (tk == QXmlStreamReader::Characters && (nivelEmit > 0 || nivelProtocolo > 0)) {
            valor += x.text();
        }
    }
    r.chave = chaveNota.isEmpty() ? chaveProtocolo : chaveNota;
    if (!textoLido) r.texto = QString::fromUtf8(dados);
    // One line a tag where the file has them side by side (an invoice is
    // often written on a single line), blanks between them or none.
    static const QRegularExpression juntas(QStringLiteral(">[ \t]*<"));
    r.texto.replace(juntas, QStringLiteral(">\n<"));
    if (x.hasError()) {
        r.erro = x.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace korv
